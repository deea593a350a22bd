#include "game/hud/car_hp_ctrl.h"

ENGINE_REGISTER_COMPONENT(CarHpCtrl, "CarHpCtrl", engine::Component)

void CarHpCtrl::SetHp(float hp) {
    isShow = true;
    shownHp = hp;
}

void CarHpCtrl::VisitFields(engine::FieldVisitor& v) { v.Field("showTime", showTime); }
