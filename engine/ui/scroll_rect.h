/*
 * Keeps settings, drag state and cached boxes for a scroll view whose work is split between
 * pointer events and one step after layout. Most setters only store a value, which the next event
 * or AfterLayout picks up; the scrollbar setters also move the listener from the old bar to the
 * new one. Code that sets a normalized position moves the content at once, but the change events
 * wait for the next AfterLayout, so several moves before it are reported as one.
 */
#pragma once
// Content larger than its viewport, moved by dragging: held inside the viewport (clamped), pulled
// back with a spring (elastic) or free (unrestricted), gliding on after release with inertia.
// Scrollbars follow the position and move it. Positions: 0 shows the content's left or bottom
// edge, 1 its right or top edge. A move calls first the operations bound in the scene data
// ("onValueChanged"), then the listeners added in code.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_event.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IAfterLayout {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.Get(); }
    // Stores the handle; the boxes still describe the former content until the next UpdateBounds.
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible window; this object's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 velocity() const { return velocity_; }
    // In anchored units per second. With inertia off, AfterLayout clears it without moving the
    // content, unless an elastic spring is at work on that axis.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Reading it measures the rectangles anew for each axis, so it reflects moves made since the
    // last AfterLayout.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    // Works on a locked axis as well: the flag limits drags, the wheel and gliding, not positions
    // set through here.
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
    // Ends a glide, but elastic content that is past its edge is still pulled back by the next
    // AfterLayout.
    void StopMovement() { velocity_ = {}; }
    Event<Vector2>& onValueChanged() { return onValueChanged_; }
    SceneEvent onValueChangedCalls;

    void OnEnable() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void AfterLayout(float unscaledDeltaTime) override;
    void VisitFields(FieldVisitor& v) override;

private:
    // An upright box in the viewport's local space, so view and content can be compared directly.
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void ConnectScrollbar(Scrollbar* s, int axis);
    float NormalizedAxis(int axis) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Smoothing time of the spring in seconds; a larger value brings the content back more slowly.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // Share of the speed left after one second of gliding; 1 would glide without slowing.
    float decelerationRate_ = 0.135f;
    // Anchored units moved for each unit of wheel delta.
    float scrollSensitivity_ = 1;
    Handle<Scrollbar> horizontalScrollbar_;
    Handle<Scrollbar> verticalScrollbar_;
    Event<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    // Pointer and content positions at the start of the drag; they have meaning while dragging_ is
    // set.
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Bounds2 viewBounds_, contentBounds_;
    // Position and boxes as of the last reported change, compared in AfterLayout to decide whether
    // to report again.
    Vector2 prevPosition_;
    Bounds2 prevViewBounds_, prevContentBounds_;
    // Set while UpdateScrollbars writes to the bars, so that their listeners ignore the echo.
    bool updatingScrollbars_ = false;
    // Indexed by axis, 0 horizontal and 1 vertical; an id of 0 stands for no listener added.
    Event<float>::Id scrollbarListeners_[2] = {0, 0};
    // The bar last passed to ConnectScrollbar, kept apart from the setting so the old listener can
    // still be found after the setting changes.
    Handle<Scrollbar> listenedScrollbars_[2];
};

}  // namespace engine
