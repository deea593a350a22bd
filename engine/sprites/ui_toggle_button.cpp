/*
 * A click on the item or a direct call both end in SetIsOn, which stores the state, swaps the two
 * state objects and then notifies. Awake subscribes and shows the loaded state without raising
 * onToggle. Start subscribes only if Awake found no item.
 */
#include "engine/sprites/ui_toggle_button.h"

#include "engine/core/game_object.h"
#include "engine/sprites/ui_item.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIToggleButton, "UIToggleButton", Component)

void UIToggleButton::Awake() {
    Listen();
    ShowState();
}

// Again at Start, for an item added to the object after the toggle.
void UIToggleButton::Start() {
    if (!listening_) Listen();
}

void UIToggleButton::Listen() {
    if (!uiItem) uiItem = GetComponent<UIItem>();
    // Also returns when neither handle has an item yet, which leaves Start free to try again.
    if (listening_ == uiItem) return;
    if (UIItem* old = listening_.Get()) old->onClick.Remove(clickHandler_);
    listening_ = uiItem;
    if (UIItem* item = uiItem.Get()) clickHandler_ = item->onClick.Add(this, [this] { SetIsOn(!isOn_); });
}

void UIToggleButton::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowState();
    // A handler of onToggle may destroy this component, so the handle is tested before any member
    // is read again.
    Handle<UIToggleButton> self(this);
    onToggle.Invoke(this);
    if (!self) return;
    if (GameObject* target = sendMessageTarget.Get(); target && !sendMessageOnToggleMethodName.empty())
        target->SendMessage(sendMessageOnToggleMethodName);
}

void UIToggleButton::ShowState() {
    if (GameObject* on = onStateObject.Get()) on->SetActive(isOn_);
    if (GameObject* off = offStateObject.Get()) off->SetActive(!isOn_);
}

void UIToggleButton::VisitFields(FieldVisitor& v) {
    v.Field("uiItem", uiItem);
    v.Field("onStateObject", onStateObject);
    v.Field("offStateObject", offStateObject);
    v.Field("isOn", isOn_);
    v.Field("sendMessageTarget", sendMessageTarget);
    v.Field("sendMessageOnToggleMethodName", sendMessageOnToggleMethodName);
}

}  // namespace engine
