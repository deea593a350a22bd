#pragma once
// One criminal of the mission: its hit points, the damage it takes from the police car's rams, the
// EMP and what it hits itself, its skid in the oil, its mini map marker and its death. Traffic and
// walls wear it down, but only a ram or an EMP can finish it; the last criminal's death wins the
// level. A wreck dies once: later rams and EMPs leave it alone.

#include <string>

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class VehicleController;
struct Collision;
}  // namespace engine
class CarHpCtrl;
class ChangeColor;
class CriminalAIDriver;
class MiniMap;

class CriminalCar : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(CriminalCar)
public:
    static constexpr float kMinHitSpeed = 5;
    static constexpr float kFrontRamFactor = 0.3f;
    static constexpr float kSideOrRearRamFactor = 0.7f;
    static constexpr float kNpcFactor = 0.2f;
    static constexpr float kDefaultFactor = 0.1f;
    static constexpr float kEyeCamFactor = 0.2f;
    static constexpr float kEmpShare = 0.2f;  // of MaxHP
    static constexpr float kStartInvincibleSeconds = 2;
    static constexpr float kStartSpeed = 30;
    static constexpr float kMaxAngularSpeed = 10;
    static constexpr float kSkidSeconds = 5;
    static constexpr float kWinDelay = 5;
    static constexpr float kSmokeDelay = 2;
    static constexpr float kOilCameraRange = 35;

    engine::Handle<CriminalAIDriver> car;
    float HP = 100;
    float MaxHP = 50;
    float hitDelayTime = 1;
    bool isInvincible = false;
    engine::Handle<engine::ParticleSystem> smoke;
    engine::Handle<ChangeColor> effect;
    engine::Handle<CarHpCtrl> hpbar;
    engine::Handle<engine::Transform> DOWNCOM;
    engine::Handle<engine::GameObject> circleEffect;
    std::string hitCarEffect;  // template in the resources, by name
    bool isdead = false;
    bool ishitbynpc = false;

    // HP and maximum HP both become 'rhp'; a value that is no number is refused.
    void ReSetHp(float rhp);
    // The lost fraction (MaxHP - HP) / MaxHP, unclamped; 1 for a car with no maximum.
    float GetHurt() const;
    // HP / MaxHP for the health bar; 0 for a car with no maximum.
    float HpFraction() const;
    void HitWithPoliceCar(const engine::Collision& collision);
    void EMP();
    // True only at the moment HP first drops below 0: the car becomes a wreck.
    bool CheckCriminalDeath();
    void InOil();
    void InOilOver();
    void GameOver();
    void ReSetNoInvincible() { isInvincible = false; }
    void PlaySmoke();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    CriminalAIDriver* driver();
    engine::VehicleController* vehicle();
    engine::Rigidbody* body();
    static MiniMap* LevelMiniMap();
    // The flash, the bar and the damage look after a loss of HP.
    void ShowHurt();
    // Centre of mass on the body's origin, held there until InOilOver.
    void DropCenterOfMassToOrigin();
    void SpawnSpark(engine::Vector3 at);
};
