/*
 * Turns pointer events on one star into calls on the panel's StarHandler, with ID telling it how
 * far to light the row.
 */
#pragma once
// One star of the rating panel: a click rates, hovering lights the stars up to this one.

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"

class StarHandler;

class StarButton : public engine::Component,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
    ENGINE_COMPONENT(StarButton)
public:
    // StarHandler::Start overwrites this with the object's child index under StarRoot, from 0, so
    // a value read from the fields lasts only until then.
    int ID = 0;
    engine::Handle<StarHandler> Handler;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    // Press and release do nothing; the rating hangs on the click alone.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void VisitFields(engine::FieldVisitor& v) override;
};
