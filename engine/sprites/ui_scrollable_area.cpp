/*
 * Scrolls content by a value from 0 to 1. Each LateUpdate adopts a pointer from the dispatcher if
 * none is followed, then turns its movement since the press into a value. Setting the value places
 * the content, updates the linked bar and, on a change, raises onScroll.
 */
#include "engine/sprites/ui_scrollable_area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/sprites/ui_item.h"
#include "engine/sprites/ui_pointer_dispatcher.h"
#include "engine/sprites/ui_scrollbar.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIScrollableArea, "UIScrollableArea", Component)

void UIScrollableArea::Awake() {
    // The bar drives the area through its event, while the area answers with SetValueWithoutEvent,
    // so the two do not call each other endlessly.
    if (UIScrollbar* bar = scrollBar.Get()) bar->onScroll.Add(this, [this](UIScrollbar* b) { SetValue(b->value()); });
    value_ = std::clamp(value_, 0.0f, 1.0f);
    PlaceContent();
}

// How far the content can move: length 10 in an area of 4 gives 6, and content that fits gives 0.
float UIScrollableArea::range() const { return std::max(contentLength_ - visibleAreaLength_, 0.0f); }

void UIScrollableArea::SetContentLength(float length) {
    contentLength_ = std::max(length, 0.0f);
    // The value is kept and the content moves to suit: at 0.5, a range growing from 4 to 6 shifts
    // it from 2 to 3.
    PlaceContent();
}

void UIScrollableArea::SetVisibleAreaLength(float length) {
    visibleAreaLength_ = std::max(length, 0.0f);
    PlaceContent();
}

void UIScrollableArea::SetValue(float value) {
    float before = value_;
    SetValueWithoutEvent(value);
    // Compared after clamping, so pushing on past either end raises nothing.
    if (value_ != before) onScroll.Invoke(this);
}

void UIScrollableArea::SetValueWithoutEvent(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    PlaceContent();
    if (UIScrollbar* bar = scrollBar.Get()) bar->SetValueWithoutEvent(value_);
}

void UIScrollableArea::PlaceContent() {
    Transform* content = contentContainer.Get();
    if (!content) return;
    Vector3 p = content->localPosition();
    if (axis == ScrollAxis::Vertical) p.y = value_ * range();
    else p.x = -value_ * range();
    content->SetLocalPosition(p);
}

// Takes the first pointer that qualifies. A background press counts at once, an item inside only
// after passing the threshold, and captured pointers are left to whoever took them.
void UIScrollableArea::FindDrag() {
    for (const UIPointer& p : UIPointerDispatcher::pointers()) {
        const UIItem* item = p.item.Get();
        if (p.captured || !item) continue;
        bool background = backgroundButton.Refers(item);
        const Transform* content = contentContainer.Get();
        bool inside = item->transform()->IsChildOf(transform()) || (content && item->transform()->IsChildOf(content));
        if (!background && !inside) continue;
        Vector2 moved = p.position - p.pressPosition;
        bool past = std::fabs(axis == ScrollAxis::Vertical ? moved.y : moved.x) > swipeThreshold;
        if (!background && !past) continue;
        // The background item is not captured, so it keeps its press and can still click.
        if (!background) UIPointerDispatcher::Capture(p.id);
        dragPointer_ = p.id;
        fromBackground_ = background;
        swiping_ = past;
        // Measured from the press point, so the content also catches up the distance spent
        // reaching the threshold.
        dragStart_ = p.pressPosition;
        dragStartValue_ = value_;
        return;
    }
}

void UIScrollableArea::LateUpdate() {
    if (dragPointer_ < 0) FindDrag();
    if (dragPointer_ < 0) return;
    const UIPointer* p = UIPointerDispatcher::FindPointer(dragPointer_);
    Camera* camera = UIPointerDispatcher::CameraForLayer(gameObject()->layer());
    // The dispatcher drops a released pointer, which is how the drag ends.
    if (!p || !camera) {
        dragPointer_ = -1;
        fromBackground_ = swiping_ = false;
        return;
    }
    Vector2 moved = p->position - dragStart_;
    if (std::fabs(axis == ScrollAxis::Vertical ? moved.y : moved.x) > swipeThreshold) swiping_ = true;
    // Guards the division below; the drag itself stays active.
    if (range() <= 0) return;
    float along = ScrollDrag::Along(*transform(), *camera, dragStart_, p->position, axis);
    // Based on the value at the start of the drag, so clamping does not build up an error. With
    // range 6 and start 0.25, 3 units upward give 0.75.
    SetValue(dragStartValue_ + (axis == ScrollAxis::Vertical ? along : -along) / range());
}

void UIScrollableArea::VisitFields(FieldVisitor& v) {
    v.Field("contentContainer", contentContainer);
    v.Field("contentLength", contentLength_);
    v.Field("visibleAreaLength", visibleAreaLength_);
    v.Field("axis", axis);
    v.Field("backgroundButton", backgroundButton);
    v.Field("scrollBar", scrollBar);
    v.Field("value", value_);
    v.Field("swipeThreshold", swipeThreshold);
}

}  // namespace engine
