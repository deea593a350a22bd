/*
 * Extends the selectable control with a value, a handle and drag handling, and takes its tint and
 * interactable check from the base. SetValue notifies listeners, while SetValueWithoutNotify
 * changes the value silently.
 */
#pragma once
// A handle sliding in its parent's rectangle: value 0..1 along a direction, a size (the part of
// the track the handle covers), dragged by the pointer, optionally in whole steps.

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler {
    ENGINE_COMPONENT(Scrollbar)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int n);
    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    // Lets even a small pointer movement drag the handle.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

private:
    // Index for UIMath::Axis: 0 is x, 1 is y.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    // True when value 0 sits at the right or top end, against the direction in which the anchors
    // grow.
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    void Set(float v, bool notify);
    void UpdateVisuals();

    Handle<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    // Clamped but not stepped; value() applies the steps, so a later change of step count starts
    // from the unrounded number.
    float value_ = 0;
    float size_ = 0.2f;
    // Number of stops including both ends; 0 and 1 both mean a continuous value.
    int numberOfSteps_ = 0;
    Event<float> onValueChanged_;
    // From the handle's centre to the grabbed spot, in the handle's local units.
    Vector2 dragOffset_;
};

}  // namespace engine
