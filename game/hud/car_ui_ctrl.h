#pragma once
// The on-screen joystick. Only what the level controller reads exists so far: the touch flag and
// the deflection, set by whoever feeds the joystick.

#include "engine/core/core.h"

class CarUICtrl : public engine::Component {
    ENGINE_COMPONENT(CarUICtrl)
public:
    bool isTouch = false;
    float range = 10;
    float input = 0;
    float xinput = 0;
    float yinput = 0;

    void OnDown() { isTouch = true; }
    void OnUp() { isTouch = false; }

    void VisitFields(engine::FieldVisitor& v) override;
};
