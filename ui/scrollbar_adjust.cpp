/*
 * Replaces the look of a scrollbar's handle with a copy that the player can drag, and keeps that
 * copy and the scrollbar's value in step. CloneHandle hides the original image and builds the
 * touch area and the visible copy. After that Update runs one way or the other: AdjustRect places
 * the copy from the value, or, while drag is set, AdjustScrollValue computes the value from the
 * copy's place. The pointer handlers only move and clamp the copy and switch drag; the value
 * itself is written in AdjustScrollValue.
 */
#include "ui/scrollbar_adjust.h"

#include <algorithm>

#include "engine/scene/resources.h"
#include "engine/ui/image.h"

ENGINE_REGISTER_COMPONENT(ScrollbarAdjust, "ScrollbarAdjust", engine::Component, ENGINE_METHOD(ScrollbarAdjust, CloneHandle),
                          ENGINE_METHOD(ScrollbarAdjust, AdjustRect), ENGINE_METHOD(ScrollbarAdjust, AdjustScrollValue))

namespace {
using Direction = engine::Scrollbar::Direction;
using Axis = engine::RectTransform::Axis;

void ShowImage(engine::RectTransform* rect, bool shown) {
    if (!rect) return;
    if (auto* image = rect->GetComponent<engine::Image>()) image->SetEnabled(shown);
}
}  // namespace

// The two copies, the drag flag and the last position are not visited; they are made or set while
// running.
void ScrollbarAdjust::VisitFields(engine::FieldVisitor& v) {
    v.Field("scrollbar", scrollbar);
    v.Field("scrollBarRect", scrollBarRect);
    v.Field("handle", handle);
    v.Field("expandScrollBarAreaValue", expandScrollBarAreaValue);
}

void ScrollbarAdjust::Reset() {
    scrollbar = engine::Handle<engine::Scrollbar>(GetComponent<engine::Scrollbar>());
    if (!scrollbar) return;
    handle = engine::Handle<engine::RectTransform>(scrollbar->handleRect());
    scrollBarRect = engine::Handle<engine::RectTransform>(scrollbar->GetComponent<engine::RectTransform>());
}

// Without a scrollbar the bar counts as horizontal.
bool ScrollbarAdjust::vertical() const {
    if (!scrollbar) return false;
    const Direction d = scrollbar->direction();
    return d == Direction::BottomToTop || d == Direction::TopToBottom;
}

void ScrollbarAdjust::CloneHandle() {
    if (!handle) return;
    // Hidden before any copy is made, which is why CloneHandleObject switches the image on again
    // in each copy.
    ShowImage(handle.Get(), false);
    SetExpandArea();
    SetAnchor();
}

engine::RectTransform* ScrollbarAdjust::CloneHandleObject() const {
    // Made under the handle's parent with the handle's own local placement.
    engine::GameObject* copy = engine::Instantiate(handle->gameObject(), handle->parent());
    if (!copy) return nullptr;
    auto* rect = copy->GetComponent<engine::RectTransform>();
    if (!rect) return nullptr;
    ShowImage(rect, true);
    return rect;
}

// With both anchors and the pivot at the middle, an anchored position of 0 is the parent's centre
// and the size delta is the full size. The offset arithmetic below relies on both.
void ScrollbarAdjust::Centre(engine::RectTransform* rect) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalRotation(engine::Quaternion::Identity());
    rect->SetLocalScale({1, 1, 1});
}

void ScrollbarAdjust::SetExpandArea() {
    if (!handle || !scrollBarRect) return;
    // The area is made once; later calls only centre and resize it.
    if (!expandArea) {
        engine::RectTransform* area = CloneHandleObject();
        if (!area) return;
        // The image stays enabled but fully transparent, so the area cannot be seen.
        if (auto* image = area->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 0});
        area->gameObject()->SetName("ExpandScrollArea");
        expandArea = engine::Handle<engine::RectTransform>(area);
    }
    engine::RectTransform* area = expandArea.Get();
    Centre(area);
    area->SetAnchoredPosition({0, 0});
    const engine::Vector2 bar = scrollBarRect->rect().size();
    // Widened across the scrolling direction only: a vertical bar 20 by 300 with an expand value
    // of 3 gets an area of 60 by 300.
    if (vertical()) area->SetSizeDelta({bar.x * expandScrollBarAreaValue, bar.y});
    else area->SetSizeDelta({bar.x, bar.y * expandScrollBarAreaValue});
}

// Makes the visible copy on the first call and resizes it on every call. PartsPresent calls it
// each time, so the copy follows changes in the bar's size or the scrollbar's size fraction. The
// anchored position is left to AdjustRect and ClampHandle.
void ScrollbarAdjust::SetAnchor() {
    if (!handle || !scrollBarRect || !scrollbar) return;
    if (!targetCloneHandle) {
        engine::RectTransform* shown = CloneHandleObject();
        if (!shown) return;
        targetCloneHandle = engine::Handle<engine::RectTransform>(shown);
        // The original handle's image is off, so the scrollbar's target graphic becomes the
        // copy's.
        scrollbar->SetTargetGraphic(shown->GetComponent<engine::Graphic>());
    }
    engine::RectTransform* shown = targetCloneHandle.Get();
    Centre(shown);
    const engine::Vector2 bar = scrollBarRect->rect().size();
    if (vertical()) shown->SetSizeDelta({bar.x, bar.y * barSize()});
    else shown->SetSizeDelta({bar.x * barSize(), bar.y});
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    const float room = 1 - barSize();
    if (length <= 0 || room <= 0) return scrollbar ? scrollbar->value() : 0.5f;
    return offset / length / room + 0.5f;
}

float ScrollbarAdjust::OffsetPercent() const { return scrollbar ? (scrollbar->value() - 0.5f) * (1 - barSize()) : 0; }

float ScrollbarAdjust::MaxOffsetValue() const { return (1 - barSize()) * 0.5f; }

// A missing part disables the whole component, not just this call.
bool ScrollbarAdjust::PartsPresent() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        SetEnabled(false);
        return false;
    }
    SetAnchor();
    return true;
}

void ScrollbarAdjust::Update() {
    if (drag) AdjustScrollValue();
    else AdjustRect();
}

void ScrollbarAdjust::AdjustRect() {
    if (!PartsPresent()) return;
    const float d = OffsetPercent();
    const engine::Vector2 bar = scrollBarRect->rect().size();
    // Starts from the present position so that the coordinate across the bar is kept.
    engine::Vector2 position = targetCloneHandle->anchoredPosition();
    switch (scrollbar->direction()) {
    case Direction::BottomToTop: position.y = d * bar.y; break;
    // Positive y points up, so a bar that grows downwards needs the sign turned; AdjustScrollValue
    // turns it back.
    case Direction::TopToBottom: position.y = -d * bar.y; break;
    case Direction::LeftToRight: position.x = d * bar.x; break;
    case Direction::RightToLeft: position.x = -d * bar.x; break;
    }
    targetCloneHandle->SetAnchoredPosition(position);
    targetAnchorPosition = position;
}

void ScrollbarAdjust::AdjustScrollValue() {
    if (!PartsPresent()) return;
    const engine::Vector2 position = targetCloneHandle->anchoredPosition();
    const engine::Vector2 bar = scrollBarRect->rect().size();
    float value = scrollbar->value();
    switch (scrollbar->direction()) {
    case Direction::BottomToTop: value = OffsetValue(position.y, bar.y); break;
    case Direction::TopToBottom: value = OffsetValue(-position.y, bar.y); break;
    case Direction::LeftToRight: value = OffsetValue(position.x, bar.x); break;
    case Direction::RightToLeft: value = OffsetValue(-position.x, bar.x); break;
    }
    scrollbar->SetValue(value);
}

void ScrollbarAdjust::ClampHandle() {
    if (!targetCloneHandle || !scrollBarRect) return;
    const engine::Vector2 bar = scrollBarRect->rect().size();
    // Half the free travel on either side of the centre: a size of 0.2 on a bar of 300 allows
    // -120..120, which OffsetValue maps to 0..1. The floor of 0 keeps the clamp's lower bound from
    // passing its upper one when the size exceeds 1.
    const float room = std::max(0.0f, 1 - barSize()) / 2;
    engine::Vector2 position = targetCloneHandle->anchoredPosition();
    if (vertical()) {
        position.x = 0;
        position.y = std::clamp(position.y, -bar.y * room, bar.y * room);
    } else {
        position.y = 0;
        position.x = std::clamp(position.x, -bar.x * room, bar.x * room);
    }
    targetCloneHandle->SetAnchoredPosition(position);
    targetAnchorPosition = position;
}

// Puts the handle right under the pointer on both axes, even off the bar, so each caller follows
// it with ClampHandle.
void ScrollbarAdjust::MoveHandleTo(const engine::PointerEventData& e) {
    // The canvas is drawn in screen space: the pointer's pixels are world units.
    if (targetCloneHandle) targetCloneHandle->SetPosition({e.position.x, e.position.y, 0});
}

void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& e) {
    drag = true;
    MoveHandleTo(e);
    ClampHandle();
}

void ScrollbarAdjust::OnDrag(engine::PointerEventData& e) {
    MoveHandleTo(e);
    ClampHandle();
}

void ScrollbarAdjust::OnEndDrag(engine::PointerEventData& e) {
    MoveHandleTo(e);
    ClampHandle();
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& e) {
    MoveHandleTo(e);
    // From the next Update on the handle follows the scrollbar's value again.
    drag = false;
    ClampHandle();
}
