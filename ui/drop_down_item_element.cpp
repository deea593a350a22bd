/*
 * Keeps an entry's on state, tick image and toggle event together. SetIsOn and Toggle change isOn_
 * and go through ToggleEvent, which tells the listeners and then updates the tick, while
 * SetToggleWithoutEvent skips the listeners.
 */
#include "ui/drop_down_item_element.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(DropDownItemElement, "Lumisk.Widget.DropDownItemElement", engine::Component,
                          ENGINE_METHOD(DropDownItemElement, ToggleEvent))

void DropDownItemElement::VisitFields(engine::FieldVisitor& v) {
    v.Field("checkImage", checkImage);
    v.Field("elementText", elementText);
    toggleEvent.VisitFields(v, "toggleEvent");
    v.Field("_isOn", isOn_);
}

engine::RectTransform* DropDownItemElement::elementRect() {
    // Looked up on first use and kept; a transform that is no RectTransform gives null, and size()
    // then returns a default Vector2.
    if (!elementRect_) elementRect_ = dynamic_cast<engine::RectTransform*>(transform());
    return elementRect_.Get();
}

engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* rect = elementRect();
    if (!rect) return {};
    engine::UIRect r = rect->rect();
    return {r.width, r.height};
}

std::string DropDownItemElement::text() const { return elementText ? elementText->text() : std::string(); }

void DropDownItemElement::SetText(const std::string& value) {
    if (elementText) elementText->SetText(value);
    gameObject()->SetName(value);
}

void DropDownItemElement::SetIsOn(bool value) {
    // An unchanged value raises no event, unlike Toggle(), which always flips.
    if (value == isOn_) return;
    isOn_ = value;
    ToggleEvent();
}

void DropDownItemElement::Toggle() {
    isOn_ = !isOn_;
    ToggleEvent();
}

void DropDownItemElement::ToggleEvent() {
    // Listeners already read the new isOn_; the tick is set after them, so it follows a change
    // they make to it.
    toggleEvent.Invoke("DropDownItemElement.toggleEvent");
    UpdateState();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    isOn_ = targetFlag;
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->gameObject()->SetActive(isOn_);
}

}  // namespace Lumisk::Widget
