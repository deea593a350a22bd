#pragma once
// A level's slow motion (ramp down, hold, ramp back up, in real seconds) and its queue of delayed
// calls counted in game time. Both stand still while time is frozen.

#include <string>
#include <vector>

#include "engine/core/core.h"

class TimeManagerCtrl : public engine::Component {
    ENGINE_COMPONENT(TimeManagerCtrl)
public:
    // A new one on a new object each call; it ends with the scene.
    static TimeManagerCtrl* Init();

    // Ignored while a ramp runs; refused, with a logged error, for a target or speed of 0 or less.
    void SlowMotion(float _timescale, float _keeptime, float _changeSpeed);
    // Sends 'fun' to the components of 'funtarget' 'funtime' game seconds after the entry ahead ran.
    void AddDelayFunction(const std::string& fun, engine::GameObject* funtarget, float funtime);
    void TimeDeal();

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    bool isSlowMotion = false;
    float keepSlowMotionTime = 1;
    float changeSpeed = 1;
    float targetTimeScale = 0.5f;
    std::vector<std::string> functions;
    std::vector<float> functiontime;
    std::vector<engine::Handle<engine::GameObject>> functiontargets;

private:
    static bool RampSettingsUsable(float target, float speed);
    void RunDelayedCalls();
    void StepSlowMotion();
    void EndSlowMotion();
};
