#pragma once
// A car body's hit look. So far it only counts the flashes and blinks asked for and keeps the
// damage fraction; the material and mesh changes come with the HUD.

#include "engine/core/core.h"

class ChangeColor : public engine::Component {
    ENGINE_COMPONENT(ChangeColor)
public:
    int flashTimes = 0;
    int hitEffects = 0;  // white flashes asked for
    float hurt = 0;      // the last damage fraction, 0..1

    void HitEffect() { ++hitEffects; }
    void SetHurt(float v);
    void ReSetEffect() { flashTimes = 8; }
};
