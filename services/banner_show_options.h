/*
 * Pairs a banner's screen edge with its size, and turns the size into the one the ads SDK takes.
 * The name tables below let the position be written and read as text.
 */
#pragma once
// Where and how large the paid banner is shown.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

#include "engine/core/field_visitor.h"
#include "promotion/views/promot_banner_show_options.h"
#include "sdk/ads/mediation_sdk.h"

// Numbering starts at 1, so a zero value is neither position.
enum class MediationBannerPosition { TOP = 1, BOTTOM = 2 };

struct BannerShowOptions {
    MediationBannerPosition Position = MediationBannerPosition::TOP;
    PromotSystem::PromotBannerType Size = PromotSystem::PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(MediationBannerPosition targetPosition, PromotSystem::PromotBannerType targetSize)
        : Position(targetPosition), Size(targetSize) {}
    // Two options are equal only when both position and size match.
    bool operator==(const BannerShowOptions&) const = default;

    sdk::ads::BannerSize GetBannerSize() const {
        // SmartBanner maps to Smart; every other promotion size becomes Standard.
        return Size == PromotSystem::PromotBannerType::SmartBanner ? sdk::ads::BannerSize::Smart : sdk::ads::BannerSize::Standard;
    }
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("Position", Position);
        v.Field("Size", Size);
    }
};

// Whatever is not TOP reads as "BOTTOM", so a new position needs its own case here.
inline const char* Name(MediationBannerPosition p) { return p == MediationBannerPosition::TOP ? "TOP" : "BOTTOM"; }

template <>
struct engine::EnumInfo<MediationBannerPosition> {
    static constexpr std::string_view name = "MediationBannerPosition";
    // The array's size is written out: a new position needs an entry here and a larger count.
    static constexpr std::array<std::pair<MediationBannerPosition, std::string_view>, 2> members{
        {{MediationBannerPosition::TOP, "TOP"}, {MediationBannerPosition::BOTTOM, "BOTTOM"}}};
};
