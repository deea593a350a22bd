#pragma once
// Gives a scrollbar a wider invisible touch area ("ExpandScrollArea") and a visible handle of its
// own: while idle the handle follows the scrollbar's value, while the player drags the area the
// value follows the handle.

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

class ScrollbarAdjust : public engine::Component,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ScrollbarAdjust)
public:
    engine::Handle<engine::Scrollbar> scrollbar;
    engine::Handle<engine::RectTransform> scrollBarRect;
    engine::Handle<engine::RectTransform> handle;
    engine::Handle<engine::RectTransform> targetCloneHandle;
    engine::Vector2 targetAnchorPosition;
    engine::Handle<engine::RectTransform> expandArea;
    float expandScrollBarAreaValue = 1;
    bool drag = false;

    void CloneHandle();
    void SetExpandArea();
    void SetAnchor();
    // The scrollbar's value shown by the visible handle.
    void AdjustRect();
    // The visible handle's place read back as the scrollbar's value; a bar with no room to move
    // (a handle filling it, or no length) keeps its value.
    void AdjustScrollValue();
    void ClampHandle();
    float OffsetValue(float offset, float length) const;
    float OffsetPercent() const;
    float MaxOffsetValue() const;
    void UpDateScrollRect() {}

    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;

    void Reset() override;
    void Start() override { CloneHandle(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool vertical() const;
    float barSize() const { return scrollbar ? scrollbar->size() : 0; }
    bool PartsPresent();
    void MoveHandleTo(const engine::PointerEventData& e);
    // A clone of the handle under the handle's parent, showing its image.
    engine::RectTransform* CloneHandleObject() const;
    static void Centre(engine::RectTransform* rect);
};
