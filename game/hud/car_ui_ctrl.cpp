#include "game/hud/car_ui_ctrl.h"

ENGINE_REGISTER_COMPONENT(CarUICtrl, "CarUICtrl", engine::Component, ENGINE_METHOD(CarUICtrl, OnDown),
                          ENGINE_METHOD(CarUICtrl, OnUp))

void CarUICtrl::VisitFields(engine::FieldVisitor& v) { v.Field("range", range); }
