#pragma once
// A scrollable area: content longer than the visible area, moved by a value from 0 (start) to 1
// (end). Pressing the background and dragging moves the content with the pointer; a press on an
// item inside the area that drags farther than 'swipeThreshold' pixels along the axis becomes a
// swipe: the item's press is cancelled (no click) and the content follows. A linked scroll bar
// shows the value and moves it.
//
// At value v the content sits at local y = v * (contentLength - visibleAreaLength) (vertical:
// the content moves up) or x = -v * that (horizontal).
//
// Scene fields: "contentContainer", "contentLength", "visibleAreaLength" (units), "axis",
// "backgroundButton", "scrollBar", "value", "swipeThreshold".

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/sprites/scroll_axis.h"

namespace engine {

class UIItem;
class UIScrollbar;

class UIScrollableArea : public Component {
    ENGINE_COMPONENT(UIScrollableArea)
public:
    Event<UIScrollableArea*> onScroll;

    Handle<Transform> contentContainer;
    Handle<UIItem> backgroundButton;
    Handle<UIScrollbar> scrollBar;
    ScrollAxis axis = ScrollAxis::Vertical;
    float swipeThreshold = 10;  // pixels

    float contentLength() const { return contentLength_; }
    void SetContentLength(float length);
    float visibleAreaLength() const { return visibleAreaLength_; }
    void SetVisibleAreaLength(float length);

    float value() const { return value_; }
    // Clamped to 0..1; onScroll only when the value changes.
    void SetValue(float value);
    void SetValueWithoutEvent(float value);

    // From a press on the background until that pointer is released.
    bool isBackgroundButtonDown() const { return dragPointer_ >= 0 && fromBackground_; }
    // A drag that went past the threshold, until its pointer is released.
    bool isSwipeScrollingInProgress() const { return dragPointer_ >= 0 && swiping_; }

    void Awake() override;
    void LateUpdate() override;
    void VisitFields(FieldVisitor& v) override;

private:
    float range() const;
    void PlaceContent();
    void FindDrag();

    float contentLength_ = 1;
    float visibleAreaLength_ = 1;
    float value_ = 0;
    int dragPointer_ = -1;
    bool fromBackground_ = false;
    bool swiping_ = false;
    Vector2 dragStart_;
    float dragStartValue_ = 0;
};

}  // namespace engine
