#include "game/cars/police_car.h"

#include <cmath>

#include "app/main_store.h"
#include "engine/audio/audio_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/camera/smooth_follow.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/car_hp_ctrl.h"
#include "game/hud/change_color.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/traffic_test.h"

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PoliceCar, "PoliceCar", engine::Component, ENGINE_METHOD(PoliceCar, PlaySound),
                          ENGINE_METHOD(PoliceCar, StopSound), ENGINE_METHOD(PoliceCar, ReSetNoInvincible),
                          ENGINE_METHOD(PoliceCar, PutOil), ENGINE_METHOD(PoliceCar, PutEMP),
                          ENGINE_METHOD(PoliceCar, Boost), ENGINE_METHOD(PoliceCar, KeepBoostTime))

namespace {
constexpr const char* kRoadPartName = "scp_road_part_0";
constexpr const char* kSiren = "police";
constexpr float kFrontFactor = 0.3f;
constexpr float kSideOrBackFactor = 0.7f;
constexpr float kEyeCamFactor = 0.5f;
constexpr float kDefaultFactor = 0.1f;
constexpr float kBoostEmission = 25;
constexpr float kBoostSeconds = 1;
constexpr float kOilHeight = 0.1f;
// What the recovery uses when the scene has no traffic manager.
constexpr float kDefaultResetHeight = 2;
constexpr float kDefaultResetUpAngle = 85;

std::string WithoutCloneSuffix(std::string name) {
    const std::string suffix = "(Clone)";
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

engine::GameObject* SpawnTemplate(const std::string& name, const char* what, Vector3 position,
                                  engine::Quaternion rotation) {
    if (name.empty()) {
        engine::Log::Error(std::string("PoliceCar: no ") + what + " template set");
        return nullptr;
    }
    auto found = engine::Resources::Load(name);
    return found ? engine::Instantiate(*found, position, rotation) : nullptr;
}
}  // namespace

engine::VehicleController* PoliceCar::car() {
    if (!_car) _car = GetComponent<engine::VehicleController>();
    return _car.Get();
}

float PoliceCar::targetSteer() { return car() ? car()->targetSteer() : 0.0f; }
void PoliceCar::SetTargetSteer(float value) {
    if (car()) car()->SetTargetSteer(value);
}
float PoliceCar::steerInput() { return car() ? car()->steerInput() : 0.0f; }
void PoliceCar::SetSteerInput(float value) {
    if (car()) car()->SetSteerInput(value);
}
float PoliceCar::motorInput() { return car() ? car()->motorInput() : 0.0f; }
void PoliceCar::SetMotorInput(float value) {
    if (car()) car()->SetMotorInput(value);
}
bool PoliceCar::useAccelerometerForSteer() { return car() && car()->useAccelerometerForSteer(); }
void PoliceCar::SetUseAccelerometerForSteer(bool value) {
    if (car()) car()->SetUseAccelerometerForSteer(value);
}
engine::Rigidbody* PoliceCar::rigid() { return car() ? car()->rigid() : GetComponent<engine::Rigidbody>(); }

void PoliceCar::Damage(float damageHp) {
    if (damageFlag) HP -= damageHp;
}

float PoliceCar::GetHurt() {
    if (!(MaxHP > 0)) {
        HP = 0;
        return 1;  // nothing left of nothing
    }
    HP = engine::Mathf::Clamp(HP, 0.0f, MaxHP);
    return (MaxHP - HP) / MaxHP;
}

float PoliceCar::HpFraction() const { return MaxHP > 0 ? HP / MaxHP : 0.0f; }

void PoliceCar::PlaySound() {
    engine::AudioObject* siren =
        Main::Sington()->PlaySound(kSiren, transform()->position(), transform(), 1, 1);
    if (siren && siren->primaryAudioSource()) siren->primaryAudioSource()->loop = true;
    if (light) light->SetActive(true);
}

void PoliceCar::StopSound() {
    for (engine::AudioObject* sound : engine::FindObjectsOfType<engine::AudioObject>())
        if (sound->audioID() == kSiren) sound->Stop();
    if (light) light->SetActive(false);
}

void PoliceCar::Start() {
    MaxHP = HP;
    if (!(MaxHP > 0))
        engine::Log::Error("PoliceCar on \"" + gameObject()->name() + "\": HP " + engine::ToText(HP) +
                           " leaves the car no hit points; the car template needs HP above 0");
}

void PoliceCar::FixedUpdate() {
    if (Main::DebugVersion() && engine::Input::GetKey(engine::KeyCode::Return)) HP = MaxHP / 2;
    currentUpAngle = Vector3::Angle(transform()->up(), Vector3::Up());
    RecoverWhenStuck();
    CheckLoss();
}

void PoliceCar::RecoverWhenStuck() {
    TrafficTest* traffic = TrafficTest::single.Get();
    float resetHeight = traffic ? traffic->resetCarPosition : kDefaultResetHeight;
    float resetAngle = traffic ? traffic->resetCarUpRotation : kDefaultResetUpAngle;
    if (transform()->position().y <= resetHeight && currentUpAngle < resetAngle) {
        resetCarTime = 0;
        return;
    }
    resetCarTime += engine::Time::deltaTime();
    if (resetCarTime <= kStuckSeconds) return;
    transform()->SetEulerAngles({0, transform()->eulerAngles().y, 0});
    if (effect) effect->ReSetEffect();
    resetCarTime = 0;
}

void PoliceCar::CheckLoss() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (HP > 0 || hasOver || (level && level->iswin)) return;
    hasOver = true;
    if (level && level->mainCamera) level->mainCamera->GameOverFollow(transform());
    HP = MaxHP;
    Main::Sington()->Play2DSound("PoliceHit", 1, 1, 0.5f);
    if (level) level->GameOver();
    if (smoke) smoke->Play();
}

void PoliceCar::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    if (collision.collider && collision.collider->gameObject()->name().find(kRoadPartName) != std::string::npos) return;
    float speed = collision.relativeVelocity.Magnitude();
    if (speed < kMinHitSpeed || isInvincible) return;

    bool front = !collision.contacts.empty() &&
                 transform()->InverseTransformPoint(collision.contacts.front().point).z > 0;
    const std::string layer = engine::Layers::LayerToName(other->layer());
    if (layer == "Criminal" || layer == "NPC")
        Damage(speed * (front ? kFrontFactor : kSideOrBackFactor));
    else if (layer == "EyeCamLayer")
        Damage(speed * kEyeCamFactor);
    else if (layer == "Default")
        Damage(speed * kDefaultFactor);
    else
        return;

    ShowHit(collision, layer != "Default");
    if (layer == "Criminal")
        if (auto* criminal = other->GetComponentInParent<CriminalCar>()) criminal->HitWithPoliceCar(collision);
    Invoke("ReSetNoInvincible", hitDelayTime);
}

void PoliceCar::ShowHit(const engine::Collision& collision, bool spark) {
    if (effect) effect->HitEffect();
    float lost = GetHurt();
    if (effect) effect->SetHurt(lost);
    if (hpbar) hpbar->SetHp(HpFraction());
    isInvincible = true;
    if (!spark || collision.contacts.empty() || hitCarEffect.empty()) return;
    if (engine::GameObject* sparks =
            SpawnTemplate(hitCarEffect, "hit effect", collision.contacts.front().point, engine::Quaternion::Identity()))
        sparks->transform()->SetParent(transform(), true);
}

void PoliceCar::Boost() {
    Main::Sington()->PlaySound("Boost", transform()->position(), transform());
    if (engine::Rigidbody* body = rigid()) {
        float speed = body->velocity().Magnitude();
        body->SetVelocity(transform()->forward() * (speed + kBoostSpeedGain));
    }
    if (boostEffect) boostEffect->emission().rateOverTime = kBoostEmission;
    Invoke("KeepBoostTime", kBoostSeconds);
}

void PoliceCar::KeepBoostTime() {
    if (boostEffect) boostEffect->emission().rateOverTime = 0;
    engine::Rigidbody* body = rigid();
    if (!body) return;
    Vector3 velocity = body->velocity();
    if (velocity.Magnitude() > maxSpeed) body->SetVelocity(velocity.Normalized() * maxSpeed);
}

void PoliceCar::PutOil() {
    Main::Sington()->PlaySound("Oil", transform()->position(), transform());
    Vector3 at = transform()->position();
    engine::GameObject* slick =
        SpawnTemplate(oil, "oil", {at.x, kOilHeight, at.z}, engine::Quaternion::Euler(90, 0, 0));
    // The criminal cars know the slick by its name.
    if (slick) slick->SetName(WithoutCloneSuffix(slick->name()));
}

void PoliceCar::PutEMP() {
    engine::GameObject* device =
        SpawnTemplate(EMP, "EMP", transform()->position(), engine::Quaternion::Identity());
    if (!device) return;
    device->transform()->SetParent(transform(), false);
    device->transform()->SetLocalPosition({});
    device->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void PoliceCar::VisitFields(engine::FieldVisitor& v) {
    v.Field("HP", HP);
    v.Field("MaxHP", MaxHP);
    v.Field("hitDelayTime", hitDelayTime);
    v.Field("isInvincible", isInvincible);
    v.Field("effect", effect);
    v.Field("boostEffect", boostEffect);
    v.Field("smoke", smoke);
    v.Field("light", light);
    v.Field("hpbar", hpbar);
    v.Field("hitCarEffect", hitCarEffect);
    v.Field("oil", oil);
    v.Field("EMP", EMP);
    v.Field("maxSpeed", maxSpeed);
    v.Field("damageFlag", damageFlag);
}
