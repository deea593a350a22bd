#pragma once
// Watches a scroll view: asks for more contents once the player has held the content pulled past
// its far end for a moment, and fades the view's scrollbar out after a quiet spell (both on real
// time). Its static functions give a content's movable range, the content length a number of
// elements needs, and where an element sits as a normalized scroll position.

#include "engine/core/core.h"
#include "engine/core/scene_event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

class ScrollRectAdjust : public engine::Component {
    ENGINE_COMPONENT(ScrollRectAdjust)
public:
    using Axis = engine::RectTransform::Axis;

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> scrollRectRectTransform;
    engine::Handle<engine::RectTransform> contentRectTransform;
    bool hasSendEvent = false;
    engine::SceneEvent requestMoreContensEvent;
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f;
    float currentOutRangeRangeTime = 0;
    float minOutRangeOffset = 10;
    engine::Vector2 scrollRectSize;
    engine::Vector2 contentSize;
    engine::Vector2 contentSizeOffset;
    engine::Vector2 contentHorizontalPositionRange;
    engine::Vector2 contentVerticalPositionRange;
    engine::Vector2 currentContentPosition;
    engine::Vector2 anchorPositionOffset;
    engine::Vector2 pivotPositionOffset;
    float autoHideFadeTime = 1;
    float autoHideScrollInterval = 5;
    float autoHideScrollIntervalTimeLeft = 0;
    engine::Handle<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    void InvokeRequestMoreContensEvent();
    void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
    void GetItems();
    // Refreshes the size, range and position fields; true while the content is past its far end.
    bool CheckOutRange();
    void CheckAutoHideScrollBar();

    // Along one axis, for a view of size S and a content of size C with anchors a..b and pivot p:
    // the lowest and highest anchored position at which the content still covers the view.
    static void GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                 float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                 float contentAnchorMin, float contentAnchorMax, float contentPivot);
    static void GetPositionRange(engine::Vector2& range, const engine::RectTransform* scrollRect,
                                 const engine::RectTransform* scrollContent, Axis axis);
    static bool CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                         float& pivotPositionOffset, float currentPosition, float maxOffset,
                                         bool checkMinRange, float scrollRectSizeValue, float contentSizeValue,
                                         float contentAnchorMin, float contentAnchorMax, float contentPivot);
    static float GetVectorAxisValue(Axis axis, engine::Vector2 vectorValue) {
        return axis == Axis::Vertical ? vectorValue.y : vectorValue.x;
    }
    // Both or neither direction on: logged, then horizontal when horizontal scrolling is on.
    static Axis GetScrollRectDirectionAxis(const engine::ScrollRect* scrollRect);

    // Content length for 'elementCount' elements along the view's axis; 0 for a view scrolling
    // both ways or neither.
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset, const engine::ScrollRect* scrollRect,
                                    float additionLayoutSize);
    // The same along 'axis', at least 'limitShowAreaRect' long; applied to 'contentRect' when given.
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset, Axis axis,
                                    engine::RectTransform* contentRect, float additionLayoutSize,
                                    const engine::RectTransform* limitShowAreaRect);
    // Grid form: sets the grid's cell size, then lines of as many cells as fit across.
    static float GetMinLayoutSize(int elementCount, engine::Vector2 cellSize, engine::GridLayoutGroup* gridLayoutGroup,
                                  Axis axis, float additionLayoutSize);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
        return static_cast<float>(elementCount - 1) * elementSpace + static_cast<float>(elementCount) * elementSize +
               layoutPadding;
    }
    // Elements that fit in one line; 0 when an element and its spacing take no room.
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    static float GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset);
    static float GetPaddingValue(const engine::LayoutGroup* layoutGroup, Axis axis);
    // 0..1 for the line of element 'elementIndex'; 0 when there are no lines.
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

    void Reset() override { GetItems(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
