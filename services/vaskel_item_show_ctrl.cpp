/*
 * Decides once, in Awake, whether the object can be seen, leaving the counting under saveKey to
 * HouseAdFrequency.
 */
#include "services/vaskel_item_show_ctrl.h"

#include "services/house_ad_frequency.h"

ENGINE_REGISTER_COMPONENT(VaskelItemShowCtrl, "VaskelItemShowCtrl", engine::Component)

void VaskelItemShowCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("showChangce", showChangce);
    v.Field("showCount", showCount);
    v.Field("saveKey", saveKey);
}

void VaskelItemShowCtrl::Awake() {
    using HouseAdFrequency::Outcome;
    Outcome outcome = HouseAdFrequency::CountStart(saveKey, showCount, showChangce);
    // Hiding is done by zero scale, not deactivation, so the object stays active; other outcomes
    // keep its scale.
    if (outcome == Outcome::NotConsulted || outcome == Outcome::Hidden) transform()->SetLocalScale(engine::Vector3::Zero());
}
