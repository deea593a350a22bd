/*
 * Pairs a screen edge with a banner type as a plain comparable value, and gives both enums names
 * for logs and the type its name table for the engine.
 */
#pragma once
// Where and how large the promotion banner is shown; the paid banner's size uses the same type.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace PromotSystem {

enum class PromotBannerPosition { Top = 0, Botton = 1 };
// PromotBanner stores its preset type as this number, so renumbering changes what saved presets
// mean.
enum class PromotBannerType { SmartBanner = 0, Banner = 1 };

struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    PromotBannerShowOptions() = default;
    PromotBannerShowOptions(PromotBannerPosition targetPosition, PromotBannerType targetSize)
        : Position(targetPosition), Size(targetSize) {}
    bool operator==(const PromotBannerShowOptions&) const = default;
};

inline const char* Name(PromotBannerPosition p) { return p == PromotBannerPosition::Top ? "Top" : "Botton"; }
// Any value but SmartBanner prints as Banner, so a new type needs its own case here and an entry
// in the table below.
inline const char* Name(PromotBannerType t) { return t == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }

}  // namespace PromotSystem

// A specialization has to stand in a namespace enclosing engine, hence its place after
// PromotSystem is closed.
template <>
struct engine::EnumInfo<PromotSystem::PromotBannerType> {
    using T = PromotSystem::PromotBannerType;
    static constexpr std::string_view name = "PromotBannerType";
    static constexpr std::array<std::pair<T, std::string_view>, 2> members{{{T::SmartBanner, "SmartBanner"},
                                                                          {T::Banner, "Banner"}}};
};
