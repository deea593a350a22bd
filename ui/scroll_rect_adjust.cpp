/*
 * Detects content pulled past one end of a scroll rect, fades a scrollbar, and offers static
 * helpers that size list content. Each frame Update runs the fade, then CheckOutRange compares the
 * content's anchored position with the limits from GetPositionRange; staying outside long enough
 * raises requestMoreContensEvent once until the content returns. The layout helpers use none of
 * that state: CaculateLayoutSize turns an element count into a content length, for grids through
 * GetMinLayoutSize and GetMaxElementCount, and writes it to the content rect.
 */
#include "ui/scroll_rect_adjust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"

ENGINE_REGISTER_COMPONENT(ScrollRectAdjust, "ScrollRectAdjust", engine::Component,
                          ENGINE_METHOD(ScrollRectAdjust, InvokeRequestMoreContensEvent),
                          ENGINE_METHOD(ScrollRectAdjust, ResetAutoHideTimeLeft), ENGINE_METHOD(ScrollRectAdjust, GetItems))

namespace {
using Axis = ScrollRectAdjust::Axis;

std::string RealTime() { return engine::Format("{0}", engine::Time::realtimeSinceStartup()); }

float Along(engine::Vector2 v, Axis axis) { return ScrollRectAdjust::GetVectorAxisValue(axis, v); }
}  // namespace

void ScrollRectAdjust::VisitFields(engine::FieldVisitor& v) {
    v.Field("scrollRect", scrollRect);
    v.Field("scrollRectRectTransform", scrollRectRectTransform);
    v.Field("contentRectTransform", contentRectTransform);
    requestMoreContensEvent.VisitFields(v, "requestMoreContensEvent");
    v.Field("minOutRangeDuration", minOutRangeDuration);
    v.Field("minOutRangeOffset", minOutRangeOffset);
    v.Field("autoHideFadeTime", autoHideFadeTime);
    v.Field("autoHideScrollInterval", autoHideScrollInterval);
    v.Field("autoHideScrollbarCanvasGroup", autoHideScrollbarCanvasGroup);
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // A direct call while the content is out of range also uses up the automatic request for that
    // pull.
    hasSendEvent = true;
    requestMoreContensEvent.Invoke(name() + " requestMoreContensEvent");
}

void ScrollRectAdjust::GetItems() {
    if (!scrollRect) scrollRect = engine::Handle<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    // If either transform is missing, both are taken from the scroll rect.
    if (scrollRect && (!scrollRectRectTransform || !contentRectTransform)) {
        scrollRectRectTransform = engine::Handle<engine::RectTransform>(scrollRect->GetComponent<engine::RectTransform>());
        contentRectTransform = engine::Handle<engine::RectTransform>(scrollRect->content());
    }
}

void ScrollRectAdjust::Update() {
    // Runs before the scrollRect guard, so the scrollbar fades even with no scroll rect assigned.
    CheckAutoHideScrollBar();
    if (!scrollRect) return;
    inOutRangeState = CheckOutRange();
    if (inOutRangeState) {
        // The time outside must exceed the minimum without a break, since one frame back in range
        // resets both timer and flag. With a minimum of 0.5, frames of 0.2 s raise the event on
        // the third, at 0.6.
        currentOutRangeRangeTime += engine::Time::unscaledDeltaTime();
        if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
    } else {
        currentOutRangeRangeTime = 0;
        hasSendEvent = false;
    }
}

void ScrollRectAdjust::CheckAutoHideScrollBar() {
    // Once the countdown is used up this method leaves the alpha at its last value.
    if (!autoHideScrollbarCanvasGroup || autoHideScrollIntervalTimeLeft <= 0) return;
    autoHideScrollIntervalTimeLeft -= engine::Time::unscaledDeltaTime();
    float alpha;
    // Full alpha until the remaining time reaches the fade time, then a linear fade: with a fade
    // time of 0.5, 0.25 s left gives 0.5. The second branch avoids dividing by a fade time of 0,
    // and the max stops the last step from going negative.
    if (autoHideScrollIntervalTimeLeft > autoHideFadeTime) alpha = 1;
    else if (autoHideFadeTime <= 0) alpha = 0;
    else alpha = std::max(0.0f, autoHideScrollIntervalTimeLeft / autoHideFadeTime);
    autoHideScrollbarCanvasGroup->SetAlpha(alpha);
}

bool ScrollRectAdjust::CheckOutRange() {
    const engine::RectTransform* view = scrollRectRectTransform.Get();
    const engine::RectTransform* content = contentRectTransform.Get();
    if (!scrollRect || !view || !content) return false;
    scrollRectSize = view->rect().size();
    contentSize = content->rect().size();
    // This difference may be negative; for an axis that scrolls it is replaced below by the free
    // movement, which is at least 0.
    contentSizeOffset = contentSize - scrollRectSize;
    currentContentPosition = content->anchoredPosition();
    bool outRange = false;
    float freeMove = 0;
    if (scrollRect->horizontal()) {
        outRange = CheckAnchorPositionRange(contentHorizontalPositionRange, freeMove, anchorPositionOffset.x,
                                            pivotPositionOffset.x, currentContentPosition.x, minOutRangeOffset, true,
                                            scrollRectSize.x, contentSize.x, content->anchorMin().x,
                                            content->anchorMax().x, content->pivot().x);
        contentSizeOffset.x = freeMove;
    }
    if (scrollRect->vertical()) {
        // The call stands left of the || so that the vertical range is refreshed even when the
        // horizontal check has already found the content outside.
        outRange = CheckAnchorPositionRange(contentVerticalPositionRange, freeMove, anchorPositionOffset.y,
                                            pivotPositionOffset.y, currentContentPosition.y, minOutRangeOffset, false,
                                            scrollRectSize.y, contentSize.y, content->anchorMin().y,
                                            content->anchorMax().y, content->pivot().y) ||
                   outRange;
        contentSizeOffset.y = freeMove;
    }
    return outRange;
}

// Finds the lowest and highest anchored positions at which the content still covers the view.
// Content no larger than the view has no free movement, so both ends become the centred position.
void ScrollRectAdjust::GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                        float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                        float contentAnchorMin, float contentAnchorMax, float contentPivot) {
    const float s = scrollRectSizeValue, c = contentSizeValue, p = contentPivot;
    freeMoveSizeOffset = std::max(c - s, 0.0f);
    // The pivot weights the two anchors, which matters when they differ (stretched content). For a
    // view of 100, content of 300 and anchors and pivot at 1, the offsets are -50 and 150, the
    // middle is 100 and the range is 0 to 200.
    anchorPositionOffset = s * ((0.5f - contentAnchorMin) * (1 - p) + (0.5f - contentAnchorMax) * p);
    pivotPositionOffset = c * (p - 0.5f);
    const float middle = anchorPositionOffset + pivotPositionOffset;
    range = {-freeMoveSizeOffset / 2 + middle, freeMoveSizeOffset / 2 + middle};
}

void ScrollRectAdjust::GetPositionRange(engine::Vector2& range, const engine::RectTransform* scrollRect,
                                        const engine::RectTransform* scrollContent, Axis axis) {
    if (!scrollRect || !scrollContent) {
        range = {};
        return;
    }
    float freeMove = 0, anchorOffset = 0, pivotOffset = 0;
    GetPositionRange(range, freeMove, anchorOffset, pivotOffset, Along(scrollRect->rect().size(), axis),
                     Along(scrollContent->rect().size(), axis), Along(scrollContent->anchorMin(), axis),
                     Along(scrollContent->anchorMax(), axis), Along(scrollContent->pivot(), axis));
}

bool ScrollRectAdjust::CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                                float& anchorPositionOffset, float& pivotPositionOffset,
                                                float currentPosition, float maxOffset, bool checkMinRange,
                                                float scrollRectSizeValue, float contentSizeValue,
                                                float contentAnchorMin, float contentAnchorMax, float contentPivot) {
    GetPositionRange(range, freeMoveSizeOffset, anchorPositionOffset, pivotPositionOffset, scrollRectSizeValue,
                     contentSizeValue, contentAnchorMin, contentAnchorMax, contentPivot);
    // Tests one end only, the lower limit for horizontal and the upper for vertical. With an upper
    // limit of 200 and a maxOffset of 30, position 231 is outside and 230 is not.
    return checkMinRange ? range.x - currentPosition > maxOffset : currentPosition - range.y > maxOffset;
}

Axis ScrollRectAdjust::GetScrollRectDirectionAxis(const engine::ScrollRect* scrollRect) {
    if (!scrollRect) return Axis::Horizontal;
    const bool horizontal = scrollRect->horizontal(), vertical = scrollRect->vertical();
    if (vertical && !horizontal) return Axis::Vertical;
    if (horizontal && !vertical) return Axis::Horizontal;
    // Reached when both directions or neither are enabled; the fallback is horizontal for both and
    // vertical for neither.
    engine::Log::Error(scrollRect->gameObject()->name() + "-> Unknow scroll Direction " + RealTime());
    return horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset,
                                           const engine::ScrollRect* scrollRect, float additionLayoutSize) {
    if (!scrollRect) return 0;
    // Asked before the test below, so an ambiguous direction is logged before the call returns 0
    // with the content size untouched.
    const Axis axis = GetScrollRectDirectionAxis(scrollRect);
    if (scrollRect->horizontal() == scrollRect->vertical()) return 0;
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis, scrollRect->content(),
                              additionLayoutSize, scrollRect->GetComponent<engine::RectTransform>());
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset, Axis axis,
                                           engine::RectTransform* contentRect, float additionLayoutSize,
                                           const engine::RectTransform* limitShowAreaRect) {
    if (!layoutGroup) {
        engine::Log::Error("target layoutGroup is null.  " + RealTime());
        return 0;
    }
    float length = 0;
    // The grid comes before the preset check because it can fall back on its own cell size.
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
        const engine::Vector2 cell = layoutElementPreset
                                         ? engine::Vector2{layoutElementPreset->minWidth(), layoutElementPreset->minHeight()}
                                         : grid->cellSize();
        length = GetMinLayoutSize(elementCount, cell, grid, axis, additionLayoutSize);
    } else if (!layoutElementPreset) {
        engine::Log::Error("target layoutElementPreset is null.  " + RealTime());
        return 0;
    } else if (auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup)) {
        // There is one gap fewer than elements: five of 40 with spacing 10, padding 20 and no
        // addition give 20 + 40 + 200 = 260.
        length = GetPaddingValue(line, axis) + additionLayoutSize + line->spacing() * static_cast<float>(elementCount - 1) +
                 GetElementSizeValue(axis, layoutElementPreset) * static_cast<float>(elementCount);
    } else {
        engine::Log::Error(layoutGroup->gameObject()->name() +
                           ": a content length needs a grid, horizontal or vertical layout group  " + RealTime());
        return 0;
    }
    // Keeps a short list at least as long as the show area: 260 in an area of 400 becomes 400.
    if (limitShowAreaRect) length = std::max(length, Along(limitShowAreaRect->rect().size(), axis));
    if (contentRect) contentRect->SetSizeWithCurrentAnchors(axis, length);
    return length;
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, engine::Vector2 cellSize,
                                         engine::GridLayoutGroup* gridLayoutGroup, Axis axis, float additionLayoutSize) {
    if (!gridLayoutGroup) return 0;
    // Measuring also changes the grid, so that its cells match the size the line count is based
    // on.
    gridLayoutGroup->SetCellSize(cellSize);
    const engine::RectTransform* rect = gridLayoutGroup->GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2{};
    const engine::Vector2 spacing = gridLayoutGroup->spacing();
    const Axis across = axis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical;
    // A line holds at least one cell, however narrow the grid.
    const int perLine = std::max(1, GetMaxElementCount(Along(size, across), Along(cellSize, across),
                                                       Along(spacing, across), GetPaddingValue(gridLayoutGroup, across)));
    // Rounds up so that a partly filled line counts: 7 elements at 3 per line give (7 + 2) / 3 = 3
    // lines.
    const int lines = (std::max(0, elementCount) + perLine - 1) / perLine;
    return GetPaddingValue(gridLayoutGroup, axis) + additionLayoutSize +
           static_cast<float>(lines - 1) * Along(spacing, axis) + static_cast<float>(lines) * Along(cellSize, axis);
}

int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    const float step = elementSize + elementSpace;
    if (step <= 0) return 0;
    // One gap is added because the last element needs none after it: size 320, padding 20,
    // elements of 90 and gaps of 10 give 310 / 100, so 3 fit.
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

float ScrollRectAdjust::GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset) {
    if (!layoutElementPreset) return 0;
    return axis == Axis::Vertical ? layoutElementPreset->minHeight() : layoutElementPreset->minWidth();
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup* layoutGroup, Axis axis) {
    if (!layoutGroup) return 0;
    const engine::RectOffset& padding = layoutGroup->padding();
    return static_cast<float>(axis == Axis::Vertical ? padding.vertical() : padding.horizontal());
}

float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount) {
    if (totalElementCount <= 0 || singleLineElementCount <= 0) return 0;
    const int lines = (totalElementCount + singleLineElementCount - 1) / singleLineElementCount;
    int line = (elementIndex + 1 + singleLineElementCount - 1) / singleLineElementCount;
    if (elementIndex < 0) line = 0;
    if (line < lines / 2) line -= 1;
    // The clamp covers a negative index, where line may be -1 by now, and an index past the end.
    return engine::Mathf::Clamp01(static_cast<float>(line) / static_cast<float>(lines));
}
