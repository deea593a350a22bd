/*
 * Keeps a value from 0 to 1 and a thumb in step. Awake ties the thumb's press to a drag and the
 * bar's click to a jump; LateUpdate follows the dragging pointer through the dispatcher. Both
 * routes end in SetValue, which clamps, moves the thumb and raises onScroll on a change.
 */
#include "engine/sprites/ui_scrollbar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/sprites/ui_item.h"
#include "engine/sprites/ui_pointer_dispatcher.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIScrollbar, "UIScrollbar", Component)

void UIScrollbar::Awake() {
    if (!thumbTransform && thumb) thumbTransform = thumb->transform();
    if (UIItem* t = thumb.Get()) t->onDown.Add(this, [this] { BeginDrag(); });
    if (UIItem* b = bar.Get()) b->onClick.Add(this, [this] { JumpTo(); });
    value_ = std::clamp(value_, 0.0f, 1.0f);
    // The thumb is placed where the scene shows it for the stored value.
    if (Transform* t = thumbTransform.Get()) {
        // Works back from the scene position to value 0, so the value must be clamped first. With
        // travel 0.8, a horizontal thumb at x 0.4 for value 0.5 starts at 0.
        thumbStart_ = t->localPosition();
        if (axis == ScrollAxis::Horizontal) thumbStart_.x -= value_ * travel();
        else thumbStart_.y += value_ * travel();
    }
    PlaceThumb();
}

// The defaults give 1 - 0.2 = 0.8; a thumb as long as the bar gives 0 and cannot move.
float UIScrollbar::travel() const { return std::max(scrollBarLength - thumbLength, 0.0f); }

void UIScrollbar::SetValue(float value) {
    float before = value_;
    SetValueWithoutEvent(value);
    if (value_ != before) onScroll.Invoke(this);
}

void UIScrollbar::SetValueWithoutEvent(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    PlaceThumb();
}

void UIScrollbar::PlaceThumb() {
    Transform* t = thumbTransform.Get();
    if (!t) return;
    Vector3 p = t->localPosition();
    // Only the coordinate along the axis is written, so the thumb keeps its place on the others.
    if (axis == ScrollAxis::Horizontal) p.x = thumbStart_.x + value_ * travel();
    else p.y = thumbStart_.y - value_ * travel();
    t->SetLocalPosition(p);
}

Camera* UIScrollbar::ViewCamera() const { return UIPointerDispatcher::CameraForLayer(gameObject()->layer()); }

// Runs from the thumb's onDown, by which time the item has already stored its pointer id and
// screen position.
void UIScrollbar::BeginDrag() {
    const UIItem* t = thumb.Get();
    if (!t || t->pointerId() < 0) return;
    dragPointer_ = t->pointerId();
    dragStart_ = t->touchScreenPosition();
    dragStartValue_ = value_;
}

void UIScrollbar::LateUpdate() {
    if (dragPointer_ < 0) return;
    const UIPointer* p = UIPointerDispatcher::FindPointer(dragPointer_);
    Camera* camera = ViewCamera();
    // A released pointer is no longer listed, which ends the drag; zero travel would divide by
    // zero below.
    if (!p || !camera || travel() <= 0) {
        dragPointer_ = -1;
        return;
    }
    float moved = ScrollDrag::Along(*transform(), *camera, dragStart_, p->position, axis);
    // Downward movement is negative but raises a vertical bar's value: with travel 0.8 and start
    // 0.5, moving by -0.2 gives 0.75.
    SetValue(dragStartValue_ + (axis == ScrollAxis::Horizontal ? moved : -moved) / travel());
}

void UIScrollbar::JumpTo() {
    const UIItem* b = bar.Get();
    Camera* camera = ViewCamera();
    if (!b || !camera || travel() <= 0) return;
    // The thumb's middle (its pivot) goes to the point clicked.
    Vector3 local = ScrollDrag::LocalPoint(*transform(), *camera, b->touchScreenPosition());
    // Without a thumb transform, value 0 is taken as half a thumb in from the origin. By default
    // that is 0.1, so a click at local x 0.5 gives 0.4 / 0.8 = 0.5.
    Vector3 start = thumbTransform ? thumbStart_ : Vector3{thumbLength * 0.5f, -thumbLength * 0.5f, 0};
    SetValue((axis == ScrollAxis::Horizontal ? local.x - start.x : start.y - local.y) / travel());
}

void UIScrollbar::VisitFields(FieldVisitor& v) {
    v.Field("value", value_);
    v.Field("thumb", thumb);
    v.Field("thumbTransform", thumbTransform);
    v.Field("bar", bar);
    v.Field("scrollBarLength", scrollBarLength);
    v.Field("thumbLength", thumbLength);
    v.Field("axis", axis);
}

}  // namespace engine
