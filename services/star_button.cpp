/*
 * Passes pointer events on to the shared StarHandler: hovering sends this star's ID, a click sends
 * none, and with an empty Handler all three do nothing.
 */
#include "services/star_button.h"

#include "services/star_handler.h"

ENGINE_REGISTER_COMPONENT(StarButton, "StarButton", engine::Component)

void StarButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Handler", Handler);
}

void StarButton::OnPointerClick(engine::PointerEventData&) {
    if (Handler) Handler->StarClicked();
}
void StarButton::OnPointerEnter(engine::PointerEventData&) {
    if (Handler) Handler->HoverStar(ID);
}
void StarButton::OnPointerExit(engine::PointerEventData&) {
    if (Handler) Handler->HoverExitStar(ID);
}
