/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, scrollbars and
 * code. Pointer handlers place the content directly, while AfterLayout runs the glide and the
 * spring, then updates the scrollbars and raises the change events. The shared state is a pair of
 * cached boxes, view and content, both in the viewport's local space. NormalizedAxis,
 * CalculateOffset and UpdateScrollbars read those boxes as they stand, so UpdateBounds has to run
 * first whenever the content or the view may have changed.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect, "ScrollRect", Component)

namespace {
// How far content dragged 'overStretching' past the edge of a view 'viewSize' long shows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows more slowly the further the pull goes and stays below viewSize. With a view of 200, a
    // pull of 100 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// Critically damped spring toward 'target'.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of zero from dividing by zero; the spring then reaches its
    // target almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it. With smoothTime 0.1 and dt 0.02, x is 0.4 and e is
    // about 0.67; from rest, 50 units short of the target, this step covers about 3 of them.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target, from either side. The result then lands exactly on
    // the target and the velocity becomes 0. The division needs dt above zero, which AfterLayout
    // checks before it calls.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    // The cast can give null when this object has no rectangle, so callers test the result.
    return ComponentCast<RectTransform>(transform());
}

void ScrollRect::ConnectScrollbar(Scrollbar* s, int axis) {
    // Removal goes through listenedScrollbars_ because the setters have already overwritten their
    // own handle by the time they call here.
    if (Scrollbar* old = listenedScrollbars_[axis].Get()) old->onValueChanged().Remove(scrollbarListeners_[axis]);
    listenedScrollbars_[axis] = s;
    scrollbarListeners_[axis] = 0;
    if (s && isActiveAndEnabled())
        scrollbarListeners_[axis] = s->onValueChanged().Add(this, [this, axis](float v) {
            // Writing to a bar from UpdateScrollbars raises this same event. Without the flag the
            // bar's value would be fed back as a move, and SetNormalizedAxis would clear the
            // velocity and stop a glide.
            if (!updatingScrollbars_) SetNormalizedAxis(v, axis);
        });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    horizontalScrollbar_ = s;
    ConnectScrollbar(s, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    verticalScrollbar_ = s;
    ConnectScrollbar(s, 1);
}

void ScrollRect::OnEnable() {
    ConnectScrollbar(horizontalScrollbar_.Get(), 0);
    ConnectScrollbar(verticalScrollbar_.Get(), 1);
}

void ScrollRect::OnDisable() {
    ConnectScrollbar(nullptr, 0);
    ConnectScrollbar(nullptr, 1);
    // A drag or glide cut short by disabling must not carry on when the component is enabled
    // again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* c = content_.Get();
    if (!view) return;
    UIRect vr = view->rect();
    // Set before the content test, so the view box is current even when there is no content.
    viewBounds_ = {vr.min(), vr.max()};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Taking the extremes of all four corners gives an upright box in view space even if the
    // content is rotated or scaled.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        Vector3 l = view->InverseTransformPoint(w);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    Vector2 excess = viewBounds_.size() - size;
    Vector2 pivot = c->pivot();
    // The shift keeps the edge at the pivot in place while the box grows. Content 0..100 with
    // pivot x 0 in a view 0..300 has centre 50 and excess 200; the centre moves to 150 and the box
    // becomes 0..300. With pivot 1 the right edge stays put instead.
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes the gap left at a view edge if the content moved by 'delta';
// zero means no gap. With view 0..200 and content 0..500, a delta of 30 puts the left edge at 30
// and gives -30. Locked axes give zero. One test per side is enough because UpdateBounds makes the
// content box at least as large as the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min, hi = contentBounds_.max;
    if (horizontal_) {
        lo.x += delta.x;
        hi.x += delta.x;
        if (lo.x > viewBounds_.min.x)
            offset.x = viewBounds_.min.x - lo.x;
        else if (hi.x < viewBounds_.max.x)
            offset.x = viewBounds_.max.x - hi.x;
    }
    if (vertical_) {
        lo.y += delta.y;
        hi.y += delta.y;
        if (hi.y < viewBounds_.max.y)
            offset.y = viewBounds_.max.y - hi.y;
        else if (lo.y > viewBounds_.min.y)
            offset.y = viewBounds_.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present coordinate, so callers can pass a full position without
    // checking the flags.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        // AfterLayout goes on to compare the boxes and fill the scrollbars from them, so they must
        // match the new position.
        UpdateBounds();
    }
}

float ScrollRect::NormalizedAxis(int axis) const {
    float view = UIMath::Axis(viewBounds_.size(), axis), content = UIMath::Axis(contentBounds_.size(), axis);
    float viewMin = UIMath::Axis(viewBounds_.min, axis), contentMin = UIMath::Axis(contentBounds_.min, axis);
    // Nothing is hidden here, and dividing by the near-zero difference would be meaningless, so
    // the answer is one end or the other.
    if (content <= view + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // View 0..200 over content -100..400 gives 100 / 300, about 0.33. The result is not clamped:
    // content pulled past an edge reads below 0 or above 1.
    return (viewMin - contentMin) / (content - view);
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The getter is const for callers, yet it has to refresh the cached boxes before reading them.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedAxis(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedAxis(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = UIMath::Axis(contentBounds_.size(), axis) - UIMath::Axis(viewBounds_.size(), axis);
    // The inverse of NormalizedAxis. With the view starting at 0, 300 units hidden and value 0.5,
    // the content must start at -150; if it starts at -90 now, it moves by -60.
    float wantedMin = UIMath::Axis(viewBounds_.min, axis) - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    float moved = wantedMin - UIMath::Axis(contentBounds_.min, axis);
    // Differences this small are dropped, so rounding in a value that was read and written back
    // does not stop a glide. A real move clears the velocity on this axis so that the glide does
    // not carry the content off again.
    if (std::fabs(moved) > 0.01f) {
        UIMath::Axis(anchored, axis) += moved;
        c->SetAnchoredPosition(anchored);
        UIMath::Axis(velocity_, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    updatingScrollbars_ = true;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalScrollbar_.Get() : verticalScrollbar_.Get();
        if (!bar) continue;
        float content = UIMath::Axis(contentBounds_.size(), axis);
        // The handle shrinks while content is pulled past an edge. A view of 200 over content of
        // 500 gives 0.4; with an offset of 50 it gives 150 / 500, or 0.3.
        float shown = UIMath::Axis(viewBounds_.size(), axis) - std::fabs(UIMath::Axis(offset, axis));
        bar->SetSize(content > 0 ? Mathf::Clamp01(shown / content) : 1);
        bar->SetValue(NormalizedAxis(axis));
    }
    updatingScrollbars_ = false;
}

// Stops a glide when this event arrives, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = viewport();
    if (!isActiveAndEnabled() || !content_ || !view) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.position, e.pressEventCamera, &pointerStartLocal_);
    // Both starting points are kept so that OnDrag can work from the total pointer movement;
    // adding up single steps would let rounding and the edge corrections build up.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = viewport();
    if (!dragging_ || !isActiveAndEnabled() || !content_ || !view) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.position, e.pressEventCamera, &local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The boxes describe the present position, so the correction is asked for relative to that and
    // not to the start of the drag.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // The line above has put the content back on the edge; this lets part of the overshoot
        // show again. Pulled 100 past the edge of a 200 view, offset is -100, and subtracting
        // about -43 leaves the content 43 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity measured during the drag is kept, and AfterLayout turns it into the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // A positive wheel y lowers the content, which brings its upper part into view.
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    // A one-way list scrolls along its own axis whichever way the wheel turns.
    if (vertical_ && !horizontal_) {
        // The stronger component wins: a delta of (3, -1) on a vertical list becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be wheeled past its edge here; the spring in AfterLayout brings it back.
    if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::AfterLayout(float dt) {
    RectTransform* c = content_.Get();
    if (!c) return;
    // Layout may have resized the content or the view since the last call, so an offset can appear
    // without a move.
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = UIMath::Axis(velocity_, axis);
            float& p = UIMath::Axis(position, axis);
            float off = UIMath::Axis(offset, axis);
            if (movementType_ == MovementType::Elastic && off != 0) {
                // The spring also runs with inertia off, since this branch comes first. It takes
                // over the glide's velocity, so content that crosses an edge slows down smoothly.
                p = SmoothDamp(p, p + off, v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame length:
                // 100 units per second at 0.135 becomes 13.5.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The first offset was for the position before the glide step; the new position needs
            // its own check.
            offset = CalculateOffset(position - c->anchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // prevPosition_ still holds the value from the end of the previous call. A dt of 0.02
        // takes in a fifth of the difference, so one jerky frame does not decide the speed of the
        // glide.
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (fresh - velocity_) * std::min(1.0f, dt * 10);
    }
    // The boxes count too: a resize changes the normalized position and handle size even when the
    // content stays where it was.
    bool moved = !(c->anchoredPosition() == prevPosition_) || !(viewBounds_.min == prevViewBounds_.min) ||
                 !(viewBounds_.max == prevViewBounds_.max) || !(contentBounds_.min == prevContentBounds_.min) ||
                 !(contentBounds_.max == prevContentBounds_.max);
    if (moved) {
        // Done before the events, so that listeners find the bars already up to date.
        UpdateScrollbars(offset);
        onValueChangedCalls.Invoke("ScrollRect '" + name() + "' onValueChanged");
        onValueChanged_.Invoke(normalizedPosition());
        // The snapshot comes last because the drag velocity and the comparison above both need the
        // previous values.
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
}

void ScrollRect::VisitFields(FieldVisitor& v) {
    // Settings only; velocity, drag state and snapshots are left out. Scrollbar handles filled in
    // this way get their listeners when OnEnable connects them.
    v.Field("content", content_);
    v.Field("viewport", viewport_);
    v.Field("horizontal", horizontal_);
    v.Field("vertical", vertical_);
    v.Field("movementType", movementType_);
    v.Field("elasticity", elasticity_);
    v.Field("inertia", inertia_);
    v.Field("decelerationRate", decelerationRate_);
    v.Field("scrollSensitivity", scrollSensitivity_);
    v.Field("horizontalScrollbar", horizontalScrollbar_);
    v.Field("verticalScrollbar", verticalScrollbar_);
    onValueChangedCalls.VisitFields(v, "onValueChanged");
}

}  // namespace engine
