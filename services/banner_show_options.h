#pragma once
// Where and how large the paid banner is shown.

#include <string>

#include "engine/core/field_visitor.h"
#include "promotion/views/promot_banner_show_options.h"
#include "sdk/ads/mediation_sdk.h"

enum class MediationBannerPosition { TOP = 1, BOTTOM = 2 };

struct BannerShowOptions {
    MediationBannerPosition Position = MediationBannerPosition::TOP;
    PromotSystem::PromotBannerType Size = PromotSystem::PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(MediationBannerPosition targetPosition, PromotSystem::PromotBannerType targetSize)
        : Position(targetPosition), Size(targetSize) {}
    bool operator==(const BannerShowOptions&) const = default;

    sdk::ads::BannerSize GetBannerSize() const {
        return Size == PromotSystem::PromotBannerType::SmartBanner ? sdk::ads::BannerSize::Smart : sdk::ads::BannerSize::Standard;
    }
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("Position", Position);
        v.Field("Size", Size);
    }
};

inline const char* Name(MediationBannerPosition p) { return p == MediationBannerPosition::TOP ? "TOP" : "BOTTOM"; }
