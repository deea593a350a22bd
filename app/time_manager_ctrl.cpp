/*
 * Drives slow motion and delayed calls from one Update, the queue first and then one ramp step.
 * SlowMotion only stores its settings and raises the flag; the scale itself changes in
 * StepSlowMotion, through TimeManager, and the physics step is changed along with it.
 */
#include "app/time_manager_ctrl.h"

#include "app/time_manager.h"

ENGINE_REGISTER_COMPONENT(TimeManagerCtrl, "TimeManagerCtrl", engine::Component,
                          ENGINE_METHOD(TimeManagerCtrl, TimeDeal))

namespace {
// The physics step at scale 1. It is multiplied by the current scale, so at 0.5 it becomes 0.01.
constexpr float kPhysicsStep = 0.02f;
}

TimeManagerCtrl* TimeManagerCtrl::Init() {
    return engine::GameObject::Create("TimeManager")->AddComponent<TimeManagerCtrl>();
}

// A ramp toward 0 never reaches its hold, and a speed of 0 or less never moves: either would
// leave the game slowed or frozen for good.
bool TimeManagerCtrl::RampSettingsUsable(float target, float speed) { return target > 0 && speed > 0; }

void TimeManagerCtrl::SlowMotion(float _timescale, float _keeptime, float _changeSpeed) {
    if (isSlowMotion) {
        engine::Log::Info("Still slowMotion");
        return;
    }
    if (!RampSettingsUsable(_timescale, _changeSpeed)) {
        engine::Log::Error("TimeManagerCtrl: slow motion to " + engine::ToText(_timescale) + " at speed " +
                           engine::ToText(_changeSpeed) + " refused; both must be above 0");
        return;
    }
    targetTimeScale = _timescale;
    keepSlowMotionTime = _keeptime;
    changeSpeed = _changeSpeed;
    isSlowMotion = true;
}

void TimeManagerCtrl::AddDelayFunction(const std::string& fun, engine::GameObject* funtarget, float funtime) {
    functions.push_back(fun);
    functiontargets.emplace_back(funtarget);
    functiontime.push_back(funtime);
}

// Jumps straight to scale 0.1 and a physics step of 0.002, without starting a ramp.
void TimeManagerCtrl::TimeDeal() {
    TimeManager::SetScale(0.1f);
    engine::Time::SetFixedDeltaTime(0.1f * kPhysicsStep);
}

void TimeManagerCtrl::Update() {
    if (TimeManager::scale() <= 0) return;
    RunDelayedCalls();
    if (isSlowMotion) StepSlowMotion();
}

void TimeManagerCtrl::RunDelayedCalls() {
    // The three lists are one queue; one damaged by hand would misalign every later entry.
    if (functions.size() != functiontime.size() || functions.size() != functiontargets.size()) {
        engine::Log::Error("TimeManagerCtrl: the delayed call lists differ in length; the queue is cleared");
        functions.clear();
        functiontime.clear();
        functiontargets.clear();
        return;
    }
    if (functions.empty()) return;
    // Only the front entry counts down, so delays add up: entries of 2 and 3 seconds run about 2
    // and 5 seconds from now. At most one call runs per frame, and time overshot is not passed on
    // to the next entry.
    functiontime.front() -= engine::Time::deltaTime();
    if (functiontime.front() > 0) return;
    // The entry is copied and removed from all three lists before the message goes out, so a
    // receiver that queues another call finds them in step. An entry whose target is gone is
    // dropped without a call.
    std::string call = functions.front();
    engine::Handle<engine::GameObject> target = functiontargets.front();
    functions.erase(functions.begin());
    functiontime.erase(functiontime.begin());
    functiontargets.erase(functiontargets.begin());
    if (target) target->SendMessage(call);
}

void TimeManagerCtrl::StepSlowMotion() {
    // Checked again because these fields are public and can also be set through VisitFields, past
    // the check in SlowMotion.
    if (!RampSettingsUsable(targetTimeScale, changeSpeed)) {
        engine::Log::Error("TimeManagerCtrl: slow motion target " + engine::ToText(targetTimeScale) + " or speed " +
                           engine::ToText(changeSpeed) + " is not above 0; time goes back to normal");
        EndSlowMotion();
        return;
    }
    float s = TimeManager::scale();
    // Turns the scaled frame time back into real seconds: 0.01 at scale 0.5 is 0.02. The division
    // needs a scale above 0.
    float real = engine::Time::deltaTime() / s;
    float next;
    // The phase follows from the scale and the remaining hold. With target 0.5, hold 1 and speed
    // 1, the scale falls from 1 to 0.5 in half a real second, and the clamp lands it exactly on
    // the target so that the hold can begin. Once the hold drops below 0 the climb starts; a
    // negative hold from the outset skips the way down.
    if (s > targetTimeScale && keepSlowMotionTime >= 0) {
        next = engine::Mathf::Clamp(s - changeSpeed * real, targetTimeScale, 100.0f);
    } else if (keepSlowMotionTime >= 0) {
        keepSlowMotionTime -= real;
        return;
    } else if (s < 1) {
        // The last step may pass 1, as 0.99 + 0.02 = 1.01; the next frame then ends the motion at
        // exactly 1.
        next = s + changeSpeed * real;
    } else {
        EndSlowMotion();
        return;
    }
    TimeManager::SetScale(next);
    engine::Time::SetFixedDeltaTime(TimeManager::scale() * kPhysicsStep);
}

// Returns to scale 1 whatever the scale was before the slow motion began.
void TimeManagerCtrl::EndSlowMotion() {
    TimeManager::SetScale(1);
    engine::Time::SetFixedDeltaTime(kPhysicsStep);
    isSlowMotion = false;
}

void TimeManagerCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("isSlowMotion", isSlowMotion);
    v.Field("keepSlowMotionTime", keepSlowMotionTime);
    v.Field("changeSpeed", changeSpeed);
    v.Field("targetTimeScale", targetTimeScale);
    v.Field("functions", functions);
    v.Field("functiontime", functiontime);
    v.Field("functiontargets", functiontargets);
}
