/*
 * Finds a tab button's parts and switches them between the chosen and the unchosen look. Awake
 * fills the empty handles, and the setters skip a part that is still missing.
 */
#include "ui/three_state_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/unlock_type_panel.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(ThreeStateButton, "Lumisk.Widget.ThreeStateButton", engine::Component,
                          ENGINE_METHOD(ThreeStateButton, VirtualFirstButtonClick))

void ThreeStateButton::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    if (!redPoint)
        if (engine::Transform* dot = transform()->Find("RedPoint")) redPoint = dot->GetComponent<engine::Image>();
    if (!selectedObj)
        if (engine::Transform* sel = transform()->Find("SelectedImage")) selectedObj = sel->gameObject();
    if (!_button) engine::Log::Warning("ThreeStateButton on " + name() + ": no Button on its object");
    if (!redPoint) engine::Log::Warning("ThreeStateButton on " + name() + ": no image on a child \"RedPoint\"");
    if (!selectedObj) engine::Log::Warning("ThreeStateButton on " + name() + ": no child \"SelectedImage\"");
}

// Only the dot's image is switched here, while SetResPoint and SetLight switch the dot's object.
// The two are independent: the dot shows only when the tab is not chosen and its object is active,
// so leaving a tab does not bring back a dot that was turned off.
void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj) selectedObj->SetActive(setChoosed);
    if (redPoint) redPoint->SetEnabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint) redPoint->gameObject()->SetActive(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    if (redPoint) UnlockTypePanel::ToggleOjectActive(redPoint->gameObject(), isLight);
}

void ThreeStateButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("_button", _button);
    v.Field("redPoint", redPoint);
    v.Field("selectedObj", selectedObj);
    v.Field("choosed", choosed);
}

}  // namespace Lumisk::Widget
