/*
 * Passes pointer presses and releases on to the two events, without using the pointer data.
 */
#include "menus/control_button_item.h"

ENGINE_REGISTER_COMPONENT(ControlButtonItem, "ControlButtonItem", engine::Component)

void ControlButtonItem::OnPointerDown(engine::PointerEventData&) { downEvent.Invoke(); }

void ControlButtonItem::OnPointerUp(engine::PointerEventData&) { upEvent.Invoke(); }
