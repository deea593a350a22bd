#include "promotion/views/promot_scroll_list_page_point_area.h"

#include <algorithm>
#include <cmath>

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotScrollListPagePointArea, "PromotSystem.PromotScrollListPagePointArea", engine::Component,
                          ENGINE_METHOD(PromotScrollListPagePointArea, InitPointRange))

void PromotScrollListPagePointArea::VisitFields(engine::FieldVisitor& v) {
    v.Field("displayCount", displayCount);
    v.Field("minArrowFlag", minArrowFlag);
    v.Field("minHidePoint", minHidePoint);
    v.Field("maxArrowFlag", maxArrowFlag);
    v.Field("maxHidePoint", maxHidePoint);
    v.Field("pagePoint", pagePoint);
    v.Field("pageRect", pageRect);
}

void PromotScrollListPagePointArea::ToggleItem(engine::GameObject* item, bool flag) {
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void PromotScrollListPagePointArea::InitPointRange() {
    PromotScrollListPagePoint* dots = pagePoint.Get();
    if (!dots) return;
    if (dots->positionAlignment != PromotScrollListPagePoint::Alignment::MiddleCenter) {
        dots->positionAlignment = PromotScrollListPagePoint::Alignment::MiddleCenter;
        dots->FreshPositions();
        if (!pageRect) pageRect = engine::Handle<engine::RectTransform>(dots->GetComponent<engine::RectTransform>());
        if (pageRect) pageRect->SetPivot({0.5f, 0.5f});
    }
    const engine::Vector2 step = dots->pointOffset;
    axisDirection = step.y < step.x ? Axis::Horizontal : Axis::Vertical;
    pointOffset = axisDirection == Axis::Horizontal ? step.x : step.y;
    if (auto* own = GetComponent<engine::RectTransform>())
        own->SetSizeWithCurrentAnchors(axisDirection, pointOffset * static_cast<float>(displayCount));
}

void PromotScrollListPagePointArea::FreshPointState() {
    PromotScrollListPagePoint* dots = pagePoint.Get();
    if (!dots) return;
    countOffset = dots->pageCount() - displayCount;
    maxOffset = pointOffset * static_cast<float>(countOffset) * 0.5f;
    if (!pageRect) pageRect = engine::Handle<engine::RectTransform>(dots->GetComponent<engine::RectTransform>());
    SlideStrip();
    HideDotsOutside();
}

void PromotScrollListPagePointArea::SlideStrip() {
    engine::RectTransform* strip = pageRect.Get();
    if (!strip) return;
    engine::Vector2 position = strip->anchoredPosition();
    float& along = axisDirection == Axis::Vertical ? position.y : position.x;
    localOffset = along;
    if (countOffset <= 0) {
        minLocalPosition = maxLocalPosition = 0;
        return;
    }
    const int page = pagePoint->nowPageIndex();
    minLocalPosition = maxOffset - pointOffset * static_cast<float>(std::clamp(page, 0, countOffset));
    maxLocalPosition = maxOffset - pointOffset * static_cast<float>(std::clamp(page - displayCount + 1, 0, countOffset));
    // A dot step of 0 leaves no whole steps to take: the strip stays.
    if (pointOffset == 0) return;
    const float steps = std::trunc((localOffset - maxOffset) / pointOffset);
    // The range runs from the high end down when the step is positive; either way stay inside.
    const float lo = std::min(minLocalPosition, maxLocalPosition), hi = std::max(minLocalPosition, maxLocalPosition);
    localOffset = std::clamp(maxOffset + pointOffset * steps, lo, hi);
    along = localOffset;
    strip->SetAnchoredPosition(position);
}

void PromotScrollListPagePointArea::HideDotsOutside() {
    if (!minArrowFlag || !maxArrowFlag) return;
    if (!minHidePoint) minHidePoint = engine::Handle<engine::Transform>(minArrowFlag->transform());
    if (!maxHidePoint) maxHidePoint = engine::Handle<engine::Transform>(maxArrowFlag->transform());
    minPosition = minHidePoint->position();
    maxPosition = maxHidePoint->position();
    bool hiddenLow = false, hiddenHigh = false;
    const auto& list = pagePoint->pointList;
    const std::size_t count = std::min(list.size(), static_cast<std::size_t>(std::max(0, pagePoint->pageCount())));
    for (std::size_t i = 0; i < count; ++i) {
        engine::Image* dot = list[i].Get();
        if (!dot) continue;
        const float at = Along(dot->transform()->position());
        bool shown = true;
        if (at < Along(minPosition)) {
            shown = false;
            hiddenLow = true;
        } else if (at > Along(maxPosition)) {
            shown = false;
            hiddenHigh = true;
        }
        if (dot->enabled() != shown) dot->SetEnabled(shown);
    }
    ToggleItem(minArrowFlag.Get(), hiddenLow);
    ToggleItem(maxArrowFlag.Get(), hiddenHigh);
}

}  // namespace PromotSystem
