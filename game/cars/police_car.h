#pragma once
// The player's car: hit points and damage by what it hits, a short invincibility after each hit,
// recovery when stuck upside down or off the ground, the loss trigger, the siren and light bar,
// and the three items. The driving inputs pass straight through to the vehicle controller.

#include <string>

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class VehicleController;
}  // namespace engine
class CarHpCtrl;
class ChangeColor;

class PoliceCar : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(PoliceCar)
public:
    static constexpr float kMinHitSpeed = 5;
    static constexpr float kBoostSpeedGain = 20;
    static constexpr float kStuckSeconds = 5;

    float HP = 100;
    float MaxHP = 100;
    float hitDelayTime = 1;
    bool isInvincible = false;
    engine::Handle<ChangeColor> effect;
    engine::Handle<engine::ParticleSystem> boostEffect;
    engine::Handle<engine::ParticleSystem> smoke;
    engine::Handle<engine::GameObject> light;
    engine::Handle<CarHpCtrl> hpbar;
    // Templates in the resources, by name.
    std::string hitCarEffect;
    std::string oil;
    std::string EMP;
    float maxSpeed = 25;
    float resetCarTime = 0;
    bool damageFlag = false;
    float currentUpAngle = 0;
    bool hasOver = false;

    // The controller on the same object, fetched once.
    engine::VehicleController* car();
    float targetSteer();
    void SetTargetSteer(float value);
    float steerInput();
    void SetSteerInput(float value);
    float motorInput();
    void SetMotorInput(float value);
    bool useAccelerometerForSteer();
    void SetUseAccelerometerForSteer(bool value);
    engine::Rigidbody* rigid();

    void Damage(float damageHp);
    void SetDamageFlag(bool flag) { damageFlag = flag; }
    // Clamps HP into 0..MaxHP and returns the lost fraction; 0 for a car with no maximum.
    float GetHurt();
    // HP / MaxHP for the health bar; 0 for a car with no maximum.
    float HpFraction() const;
    void PlaySound();
    void StopSound();
    void ReSetNoInvincible() { isInvincible = false; }
    void PutOil();
    void PutEMP();
    void Boost();
    void KeepBoostTime();

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void RecoverWhenStuck();
    void CheckLoss();
    void ShowHit(const engine::Collision& collision, bool spark);
    engine::Handle<engine::VehicleController> _car;
};
