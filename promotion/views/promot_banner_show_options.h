#pragma once
// Where and how large the promotion banner is shown; the paid banner's size uses the same type.

#include <string>

namespace PromotSystem {

enum class PromotBannerPosition { Top = 0, Botton = 1 };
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
inline const char* Name(PromotBannerType t) { return t == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }

}  // namespace PromotSystem
