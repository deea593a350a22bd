/*
 * Keeps a value and a handle size, and shows both by setting the handle's anchors inside its
 * parent. A drag turns the pointer position into a value, which goes through Set like a value from
 * code; Set redraws and notifies when the stepped value differs. Changes of size, direction or
 * step count redraw without notifying.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Scrollbar, "Scrollbar", Selectable)

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = Mathf::Clamp01(value_);
    // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 rounds to 2 and reads as 0.5.
    // value_ itself stays unrounded.
    if (numberOfSteps_ > 1) v = std::round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float before = value();
    value_ = Mathf::Clamp01(v);
    // Compares stepped values, so moving from 0.5 to 0.6 with 5 steps raises no event, though the
    // raw value is stored.
    if (value() == before) return;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value());
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    numberOfSteps_ = n < 0 ? 0 : n;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    int a = axis();
    Vector2 lo{0, 0}, hi{1, 1};
    // The handle travels over the part of the track it does not cover. Size 0.2 and value 0.5 give
    // anchors 0.4 to 0.6; reversed with value 0.25 they are 0.6 to 0.8. The other axis keeps the
    // full 0 to 1.
    float movement = value() * (1 - size_);
    if (reversed()) {
        UIMath::Axis(lo, a) = 1 - movement - size_;
        UIMath::Axis(hi, a) = 1 - movement;
    } else {
        UIMath::Axis(lo, a) = movement;
        UIMath::Axis(hi, a) = movement + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // A press outside the handle leaves this at zero, so the handle's centre goes to the pointer.
    dragOffset_ = {};
    RectTransform* handle = handleRect_.Get();
    if (!handle || !IsInteractable()) return;
    Vector2 local;
    // Grabbing the handle off its centre keeps that spot under the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.pressEventCamera) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera, &local))
        dragOffset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = handleRect_.Get();
    if (!handle || !IsInteractable()) return;
    RectTransform* container = handle->parentRect();
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, e.position, e.pressEventCamera, &local)) return;
    UIRect c = container->rect();
    Vector2 centreFromCorner = local - dragOffset_ - c.min();
    // Rect size less sizeDelta is the span between the anchors; half of it leads from the centre
    // to the low edge. On a track of 200 with size 0.2, a pointer at 100 gives 100 - 20 = 80, and
    // 80 / 160 is 0.5.
    Vector2 corner = centreFromCorner - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    int a = axis();
    float remaining = UIMath::Axis(c.size(), a) * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below would fail.
    if (remaining <= 0) return;
    float v = UIMath::Axis(corner, a) / remaining;
    SetValue(reversed() ? 1 - v : v);
}

void Scrollbar::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("handleRect", handleRect_);
    v.Field("direction", direction_);
    v.Field("value", value_);
    v.Field("size", size_);
    v.Field("numberOfSteps", numberOfSteps_);
    // The visitor may have replaced both values, so their range is restored here.
    value_ = Mathf::Clamp01(value_);
    size_ = Mathf::Clamp01(size_);
}

}  // namespace engine
