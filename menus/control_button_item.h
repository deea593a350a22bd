#pragma once
// Relays a UI element's presses: a pointer pressed on it invokes downEvent, released upEvent.

#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"

class ControlButtonItem : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(ControlButtonItem)
public:
    engine::Event<> downEvent;
    engine::Event<> upEvent;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
