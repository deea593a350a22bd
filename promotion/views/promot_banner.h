#pragma once
// The promotion banner: a unit drawing from the hub's banner games that lays its main row out
// centred against the top or bottom edge of its canvas, sized from the preset of its type for the
// screen's orientation.

#include <vector>

#include "engine/ui/canvas_scaler.h"
#include "promotion/views/promot_banner_show_options.h"
#include "promotion/views/promot_item.h"

namespace PromotSystem {

class PromotBanner : public PromotItem {
    ENGINE_COMPONENT(PromotBanner)
public:
    struct PromotBannerSizePreset {
        PromotBannerType type = PromotBannerType::Banner;
        float lengthRation = 0.6f;  // of the canvas's reference width
        float heightPreset = 100;   // canvas units

        // The first preset of that type, else none.
        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list, PromotBannerType type);
        // The reference width counts in whole units, so 1280.7 at 0.6 gives 768.
        engine::Vector2 GetBannerSize(float canvasWidth) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Handle<engine::CanvasScaler> _canvasScaler;
    PromotBannerType nowType = PromotBannerType::SmartBanner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    bool IsPromotInfoReady() override;
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* cullItem) override;

    // Made when missing, shown, then laid out with that type at that edge.
    static PromotBanner* Load(engine::Handle<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    // Keeps the previous size and place when the orientation's list has no preset of the type.
    void FreshLayout();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::CanvasScaler* canvasScaler();
};

}  // namespace PromotSystem
