#pragma once
// A two-state button: each click of its item flips isOn, shows the on or off state object and
// raises onToggle (and sends its message by name to 'sendMessageTarget'). Setting isOn in code
// raises them too, but only when the state changes.
//
// Scene fields: "uiItem" (defaults to the item on the same object), "onStateObject",
// "offStateObject", "isOn", "sendMessageTarget", "sendMessageOnToggleMethodName".

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class UIItem;

class UIToggleButton : public Component {
    ENGINE_COMPONENT(UIToggleButton)
public:
    Event<UIToggleButton*> onToggle;

    Handle<UIItem> uiItem;
    Handle<GameObject> onStateObject;
    Handle<GameObject> offStateObject;
    Handle<GameObject> sendMessageTarget;
    std::string sendMessageOnToggleMethodName;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);

    void Awake() override;
    void Start() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void Listen();
    void ShowState();
    bool isOn_ = false;
    Handle<UIItem> listening_;
    std::uint64_t clickHandler_ = 0;
};

}  // namespace engine
