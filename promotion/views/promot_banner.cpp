/*
 * Answers the base item's questions about readiness and the next game from the hub, and turns a
 * banner type and an edge into a rectangle for detailItem. Load shows the banner first and then
 * hands type and edge to SetToTargetLayout, which stores them and runs FreshLayout. FreshLayout
 * works only from that stored pair, the preset lists and the current screen direction, so it can
 * be run again by itself when the direction changes.
 */
#include "promotion/views/promot_banner.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "promotion/data/promot_orientation_manager.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotBanner, "PromotSystem.PromotBanner", PromotSystem::PromotItem)

const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(
    const std::vector<PromotBannerSizePreset>& list, PromotBannerType type) {
    // The result points into the list, so it holds only until that list changes. Of two presets
    // with the same type, the later one is never reached.
    for (const auto& preset : list)
        if (preset.type == type) return &preset;
    return nullptr;
}

engine::Vector2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    return {lengthRation * std::trunc(canvasWidth), heightPreset};
}

void PromotBanner::PromotBannerSizePreset::VisitFields(engine::FieldVisitor& v) {
    // The type travels as an int and is written back after the visit. Any number other than
    // SmartBanner's becomes Banner, so a stored 7 cannot leave an invalid enum value behind.
    int typeValue = static_cast<int>(type);
    v.Field("type", typeValue);
    type = typeValue == static_cast<int>(PromotBannerType::SmartBanner) ? PromotBannerType::SmartBanner : PromotBannerType::Banner;
    v.Field("lengthRation", lengthRation);
    v.Field("heightPreset", heightPreset);
}

void PromotBanner::VisitFields(engine::FieldVisitor& v) {
    PromotItem::VisitFields(v);
    v.Records("bannerSizeLandscapePreset", bannerSizeLandscapePreset);
    v.Records("bannerSizePortraitPreset", bannerSizePortraitPreset);
}

bool PromotBanner::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub && hub->IsPromotBannerReady();
}

std::optional<PromotResponseGameInfoAndResource> PromotBanner::GetPromotInfo(const PromotResponseGameInfo* cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    if (!hub) return std::nullopt;
    return hub->GetPromotBannerInfo(true, cullItem);
}

PromotBanner* PromotBanner::Load(engine::Handle<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position) {
    // The layout is applied only when Display hands back a banner. The return value is read from
    // the handle instead, so callers must be ready for null.
    if (PromotBanner* banner = Display(item)) banner->SetToTargetLayout(type, position);
    return item.Get();
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

engine::CanvasScaler* PromotBanner::canvasScaler() {
    // A found scaler is kept for later layouts; a failed search is not remembered, so the next
    // call looks again.
    if (!_canvasScaler) _canvasScaler = engine::Handle<engine::CanvasScaler>(gameObject()->GetComponentInParent<engine::CanvasScaler>());
    return _canvasScaler.Get();
}

void PromotBanner::FreshLayout() {
    const engine::ScreenOrientation direction = PromotOrientationManager::screenDirection();
    // Every other direction, upside-down portrait included, takes the portrait list.
    const bool landscape =
        direction == engine::ScreenOrientation::LandscapeLeft || direction == engine::ScreenOrientation::LandscapeRight;
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(
        landscape ? bannerSizeLandscapePreset : bannerSizePortraitPreset, nowType);
    PromotDebug::Log(std::string("Type ") + Name(nowType) + ", Position " + Name(nowPosition));
    if (!preset) {
        PromotDebug::Log(std::string("Not Such Type Banner:") + Name(nowType));
        return;
    }
    engine::CanvasScaler* scaler = canvasScaler();
    if (!scaler) {
        PromotDebug::LogError(name() + ": no canvas scaler above the banner; its layout is left as it is");
        return;
    }
    // The last of three checks (preset, scaler, rect) made before anything is changed, so a failed
    // one leaves the old layout whole and not half applied.
    engine::RectTransform* rect = detailItem ? dynamic_cast<engine::RectTransform*>(detailItem->transform()) : nullptr;
    if (!rect) {
        PromotDebug::LogError(name() + ": the banner's detailItem has no rect to lay out");
        return;
    }
    const engine::Vector2 size = preset->GetBannerSize(scaler->referenceResolution().x);
    // The offset set at the end is half the height, which meets the edge only with the pivot in
    // the middle.
    rect->SetPivot({0.5f, 0.5f});
    PromotDebug::Log(detailItem->name() + " -> banner size :" + std::to_string(size.x) + "," + std::to_string(size.y));
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    const bool top = nowPosition == PromotBannerPosition::Top;
    const engine::Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // With a reference width of 1280 and a preset of 0.6 by 100, the banner is 768 by 100. At the
    // top its centre lies 50 below the upper edge, at the bottom 50 above the lower one, so it
    // touches the edge without crossing it.
    rect->SetAnchoredPosition({0, top ? -size.y / 2 : size.y / 2});
}

}  // namespace PromotSystem
