/*
 * Turns a pointer click into the calls stored as a field, then onClick_, unless the button is
 * inactive or not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button, "Button", Selectable)

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClickCalls.Invoke("Button '" + name() + "' onClick");
    onClick_.Invoke();
}

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    onClickCalls.VisitFields(v, "onClick");
}

}  // namespace engine
