#pragma once
// The EMP device the police car carries: it locks onto the first criminal car that comes within
// its trigger, beeps faster and higher for 'lockTime', then strikes the locked car (or fails) and
// is gone. It rides on the police car, held level at a fixed height.

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"
#include "engine/tween/tween_handle.h"

class EMP : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(EMP)
public:
    static constexpr float kRideHeight = 1;
    static constexpr float kReticleEndScale = 0.8f;
    static constexpr float kCameraCutSeconds = 2;
    static constexpr float kCameraCutSpeed = 2;

    float lockTime = 5;      // seconds from the drop to the strike
    float playtime = 0.5f;   // seconds between beeps, tweened down to targetTime
    float pitch = 1;         // tweened up to targetpitch
    float targetTime = 0.2f;
    float targetpitch = 1.1f;
    engine::Handle<engine::Transform> target;    // the locked criminal car
    engine::Handle<engine::Transform> uitarget;  // the lock-on reticle over the target
    engine::Handle<engine::Transform> uitarget2;

    void HitCar();
    // One beep; the next follows after the current interval.
    void PlaySound();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // A linear tween of one of its own numbers over lockTime.
    engine::Tween TweenOwn(float EMP::*field, float endValue);
    void ShowReticles(bool show);
};
