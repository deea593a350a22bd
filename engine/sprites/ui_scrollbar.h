#pragma once
// A scroll bar: a value from 0 to 1 shown by a thumb that travels scrollBarLength - thumbLength
// along the bar (rightwards, or downwards for a vertical bar) from where the scene placed it for
// its stored value. Dragging the thumb or clicking the bar
// changes the value and raises onScroll; setting it without the event is for code that follows
// something else.
//
// Scene fields: "value", "thumb" (the thumb's item), "thumbTransform" (what moves; defaults to
// the thumb's object), "bar" (item clicked to jump), "scrollBarLength", "thumbLength" (units),
// "axis" (ScrollAxis as its number).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/sprites/scroll_axis.h"

namespace engine {

class Camera;
class UIItem;

class UIScrollbar : public Component {
    ENGINE_COMPONENT(UIScrollbar)
public:
    Event<UIScrollbar*> onScroll;

    Handle<UIItem> thumb;
    Handle<Transform> thumbTransform;
    Handle<UIItem> bar;
    float scrollBarLength = 1;
    float thumbLength = 0.2f;
    ScrollAxis axis = ScrollAxis::Horizontal;

    float value() const { return value_; }
    // Clamped to 0..1; onScroll only when the value changes.
    void SetValue(float value);
    void SetValueWithoutEvent(float value);
    bool isDragging() const { return dragPointer_ >= 0; }

    void Awake() override;
    void LateUpdate() override;
    void VisitFields(FieldVisitor& v) override;

private:
    float travel() const;
    void PlaceThumb();
    Camera* ViewCamera() const;
    void BeginDrag();
    void JumpTo();

    float value_ = 0;
    Vector3 thumbStart_;  // the thumb's local position at value 0
    int dragPointer_ = -1;
    Vector2 dragStart_;
    float dragStartValue_ = 0;
};

}  // namespace engine
