/*
 * Keeps a criminal car's hit points and turns their loss into effects, a wreck and finally the
 * level's win. Damage comes in through HitWithPoliceCar, EMP and OnCollisionEnter, which lower HP
 * and refresh the display through ShowHurt. The first two then ask CheckCriminalDeath, which makes
 * the car a wreck once and schedules GameOver when the mini map lists no other car. EMP and oil
 * also switch the AI off and move the centre of mass, and a delayed InOilOver undoes both unless
 * the car has died, when only the AI flag returns.
 */
#include "game/criminals/criminal_car.h"

#include <cmath>

#include "app/main_store.h"
#include "app/time_manager_ctrl.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/camera/smooth_follow.h"
#include "game/cars/police_car.h"
#include "game/criminals/criminal_ai_driver.h"
#include "game/hud/car_hp_ctrl.h"
#include "game/hud/change_color.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/mini_map.h"
#include "game/level/game_run_ctrl.h"

using engine::Vector3;

// These methods are started by name through Invoke, so a rename has to change the strings there
// too.
ENGINE_REGISTER_COMPONENT(CriminalCar, "CriminalCar", engine::Component,
                          ENGINE_METHOD(CriminalCar, ReSetNoInvincible), ENGINE_METHOD(CriminalCar, InOilOver),
                          ENGINE_METHOD(CriminalCar, GameOver), ENGINE_METHOD(CriminalCar, PlaySmoke))

namespace {
constexpr const char* kRoadPartName = "scp_road_part_";
constexpr const char* kOilName = "Oil";
constexpr float kRamCameraSeconds = 2, kRamCameraTurnSpeed = 10;
constexpr float kOilCameraSeconds = 1, kOilCameraTurnSpeed = 5;
constexpr float kWreckThrow = 20, kWreckLift = 10;
constexpr float kEmpLift = 8;
constexpr int kEmpSpin = 50;
constexpr float kOilPush = 10;
constexpr float kEmpSlowScale = 0.3f, kEmpSlowHold = 2, kEmpSlowSpeed = 1;
}  // namespace

CriminalAIDriver* CriminalCar::driver() {
    if (!car) car = GetComponent<CriminalAIDriver>();
    return car.Get();
}

// Goes through the driver when there is one, so both use the same controller; body() in turn
// prefers that controller's rigid body.
engine::VehicleController* CriminalCar::vehicle() {
    CriminalAIDriver* d = driver();
    return d ? d->vehicle() : GetComponent<engine::VehicleController>();
}

engine::Rigidbody* CriminalCar::body() {
    engine::VehicleController* v = vehicle();
    engine::Rigidbody* rigid = v ? v->rigid() : nullptr;
    return rigid ? rigid : GetComponent<engine::Rigidbody>();
}

MiniMap* CriminalCar::LevelMiniMap() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    return level && level->ui ? level->ui->minimap.Get() : nullptr;
}

// An infinite or NaN value is refused because the fractions would become NaN, and a NaN HP never
// tests below 0, so the car could not die. The display is not refreshed here.
void CriminalCar::ReSetHp(float rhp) {
    if (!std::isfinite(rhp)) {
        engine::Log::Error("CriminalCar on \"" + gameObject()->name() + "\": HP " + engine::ToText(rhp) +
                           " is no number; kept " + engine::ToText(HP));
        return;
    }
    HP = rhp;
    MaxHP = rhp;
}

// Not clamped: HP may end below 0, so -10 of 100 gives 1.1 here and -0.1 from HpFraction.
float CriminalCar::GetHurt() const { return MaxHP > 0 ? (MaxHP - HP) / MaxHP : 1.0f; }

float CriminalCar::HpFraction() const { return MaxHP > 0 ? HP / MaxHP : 0.0f; }

void CriminalCar::ShowHurt() {
    if (hpbar) hpbar->SetHp(HpFraction());
    if (effect) effect->SetHurt(GetHurt());
}

void CriminalCar::Start() {
    MaxHP = HP;
    if (!(MaxHP > 0))
        engine::Log::Error("CriminalCar on \"" + gameObject()->name() + "\": HP " + engine::ToText(HP) +
                           " leaves the car no hit points; the mission needs HP above 0");
    // The list this joins is the one CheckCriminalDeath counts, so a car that is not added does
    // not hold back the win.
    if (MiniMap* map = LevelMiniMap()) map->AddOtherPlayer(transform());
    // Shields the car from OnCollisionEnter only; HitWithPoliceCar and EMP do not test the flag.
    isInvincible = true;
    Invoke("ReSetNoInvincible", kStartInvincibleSeconds);
    if (engine::Rigidbody* rigid = body()) {
        rigid->SetMaxAngularVelocity(kMaxAngularSpeed);
        rigid->SetVelocity(transform()->forward() * kStartSpeed);
    }
}

// Also starts the smoke again whenever it has run out, for as long as the wreck exists.
void CriminalCar::Update() {
    // One pending start at a time: the smoke may take a while to report that it plays.
    if (isdead && smoke && !smoke->isPlaying() && !IsInvoking("PlaySmoke")) Invoke("PlaySmoke", kSmokeDelay);
}

void CriminalCar::PlaySmoke() {
    if (smoke) smoke->Play();
}

void CriminalCar::HitWithPoliceCar(const engine::Collision& collision) {
    if (isdead) return;
    float speed = collision.relativeVelocity.Magnitude();
    // A contact ahead of the car's origin in its local space counts as a front hit; without
    // contacts the side or rear factor applies.
    bool front = !collision.contacts.empty() &&
                 transform()->InverseTransformPoint(collision.contacts.front().point).z > 0;
    HP -= speed * (front ? kFrontRamFactor : kSideOrRearRamFactor);

    if (effect) effect->HitEffect();
    ShowHurt();
    // Set after the ram's damage, so that OnCollisionEnter does not charge for further contacts
    // until hitDelayTime has passed.
    isInvincible = true;
    Invoke("ReSetNoInvincible", hitDelayTime);

    if (!CheckCriminalDeath()) {
        Main::Sington()->Play2DSound("PoliceHit", 1, 1, 0.5f);
        return;
    }
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (level && level->mainCamera) level->mainCamera->FollowOther(transform(), kRamCameraSeconds, kRamCameraTurnSpeed);
    if (engine::Rigidbody* rigid = body()) {
        // The throw has a fixed strength whatever the impact speed, and its vertical part is
        // replaced by the lift: a relative velocity of (15, 0, 0) sends the wreck off at (-20, 10,
        // 0).
        Vector3 away = collision.relativeVelocity.Normalized() * -kWreckThrow;
        rigid->SetVelocity({away.x, kWreckLift, away.z});
    }
}

void CriminalCar::EMP() {
    // A wreck is past striking: a second death would flash the win and orbit the camera again.
    if (isdead) return;
    CriminalAIDriver* d = driver();
    // Has to be off before the inputs are zeroed below, or the driver's next physics step would
    // write its own again.
    if (d) d->isUseAI = false;
    if (effect) effect->HitEffect();
    HP -= kEmpShare * MaxHP;
    ShowHurt();
    if (d) {
        d->SetInputSteer(0);
        d->SetInputTorque(0);
    }
    // Comes before the death check, so that a car killed by this strike ends with the low centre
    // of mass set there and not with the origin.
    DropCenterOfMassToOrigin();
    if (engine::Rigidbody* rigid = body()) {
        // Horizontal motion is kept and only the vertical speed is replaced. The spin is bounded
        // by the angular limit set in Start.
        Vector3 v = rigid->velocity();
        rigid->SetVelocity({v.x, kEmpLift, v.z});
        auto spin = [] { return static_cast<float>(engine::Random::Range(-kEmpSpin, kEmpSpin)); };
        float x = spin(), y = spin(), z = spin();
        rigid->SetAngularVelocity({x, y, z});
    }
    Invoke("InOilOver", kSkidSeconds);
    if (CheckCriminalDeath()) {
        GameRunCtrl* level = GameRunCtrl::GetSingle();
        if (level && level->timeManager) level->timeManager->SlowMotion(kEmpSlowScale, kEmpSlowHold, kEmpSlowSpeed);
    }
}

// Returns true at most once per car, so callers can hang one-time death effects on it. HP of
// exactly 0 is still alive.
bool CriminalCar::CheckCriminalDeath() {
    if (isdead || !(HP < 0)) return false;
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (MiniMap* map = LevelMiniMap()) {
        // The car has to leave the list before the test for empty, or the last one would still
        // count itself. A mini map is only found through a level, so 'level' is not null here, and
        // iswin keeps GameOver from being scheduled twice.
        map->RemovePlay(transform());
        if (map->otherPlayers.empty() && !level->iswin) {
            level->iswin = true;
            Invoke("GameOver", kWinDelay);
        }
    } else if (level) {
        engine::Log::Warning("CriminalCar on \"" + gameObject()->name() +
                             "\": the level has no mini map to count the criminals left; no win follows");
    }

    isdead = true;
    if (CriminalAIDriver* d = driver()) {
        // Disabling the driver stops its physics steps, but the last throttle would stay in the
        // controller and the wheels, so both are zeroed as well.
        d->SetEnabled(false);
        d->SetInputTorque(0);
        for (engine::WheelCollider* wheel : {d->Wheel_FL.Get(), d->Wheel_FR.Get(), d->Wheel_RL.Get(), d->Wheel_RR.Get()})
            if (wheel) wheel->SetMotorTorque(0);
        d->StopWheelParticleClear();
    }
    if (circleEffect) circleEffect->SetActive(false);

    // The controller would pull the centre back to its marker; the wreck keeps it low.
    if (engine::VehicleController* v = vehicle()) v->SetAutomaticCenterOfMass(false);
    if (engine::Rigidbody* rigid = body(); rigid && DOWNCOM)
        rigid->SetCenterOfMass(Vector3::Scale(DOWNCOM->localPosition(), transform()->localScale()));

    Main::Sington()->Play2DSound("killone", 1, 1, 3);
    return true;
}

void CriminalCar::DropCenterOfMassToOrigin() {
    if (engine::VehicleController* v = vehicle()) v->SetAutomaticCenterOfMass(false);
    if (engine::Rigidbody* rigid = body()) rigid->SetCenterOfMass({});
}

void CriminalCar::InOil() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (level && level->mainCamera && level->policeCar &&
        Vector3::Distance(level->policeCar->transform()->position(), transform()->position()) < kOilCameraRange)
        level->mainCamera->FollowOther(transform(), kOilCameraSeconds, kOilCameraTurnSpeed);

    if (CriminalAIDriver* d = driver()) {
        d->isUseAI = false;
        // Full steering to one side at random, held for the whole skid because the AI is off.
        d->SetInputSteer(engine::Random::Range(0, 10) > 5 ? 1.0f : -1.0f);
        d->SetInputTorque(0);
    }
    // A wreck slides like any car but keeps its low centre of mass, so it stays on its wheels.
    if (!isdead) DropCenterOfMassToOrigin();
    // Sends the car along its nose, whatever way it was sliding, and 10 faster: 15 becomes 25.
    if (engine::Rigidbody* rigid = body())
        rigid->SetVelocity(transform()->forward() * (rigid->velocity().Magnitude() + kOilPush));
    Invoke("InOilOver", kSkidSeconds);
}

void CriminalCar::InOilOver() {
    if (CriminalAIDriver* d = driver()) d->isUseAI = true;
    // The wreck's low centre of mass stays; an EMP may have killed the car since the skid began.
    if (isdead) return;
    // Lets the controller move the centre of mass back to its marker.
    if (engine::VehicleController* v = vehicle()) v->SetAutomaticCenterOfMass(true);
}

void CriminalCar::GameOver() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    // Looked up again because this runs kWinDelay seconds after the death.
    if (!level) return;
    if (level->mainCamera) level->mainCamera->GameOverFollow(transform());
    level->GameWin();
}

void CriminalCar::SpawnSpark(Vector3 at) {
    if (hitCarEffect.empty()) return;
    auto found = engine::Resources::Load(hitCarEffect);
    if (!found) return;
    // Made a child of the car so that it moves along with it.
    if (engine::GameObject* spark = engine::Instantiate(*found, at, engine::Quaternion::Identity()))
        spark->transform()->SetParent(transform(), true);
}

void CriminalCar::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!other || isdead || isInvincible) return;
    // Tests the collider's own object, whose name may differ from that of the object reported as
    // hit.
    if (collision.collider && collision.collider->gameObject()->name().find(kRoadPartName) != std::string::npos) return;
    float speed = collision.relativeVelocity.Magnitude();
    if (speed < kMinHitSpeed) return;

    // A hit on another layer, or on an NPC while ishitbynpc is off, returns without damage, effect
    // or invincibility. Death is not checked here: a car brought below 0 drives on until the next
    // police ram or EMP.
    const std::string layer = engine::Layers::LayerToName(other->layer());
    if (layer == "NPC" && ishitbynpc)
        HP -= speed * kNpcFactor;
    else if (layer == "Default")
        HP -= speed * kDefaultFactor;
    else if (layer == "EyeCamLayer")
        HP -= speed * kEyeCamFactor;
    else
        return;

    if (effect) effect->HitEffect();
    ShowHurt();
    isInvincible = true;
    if (!collision.contacts.empty()) SpawnSpark(collision.contacts.front().point);
    Invoke("ReSetNoInvincible", hitDelayTime);
}

void CriminalCar::OnTriggerEnter(engine::Collider* other) {
    // The name has to match exactly; a longer name that contains it does not count.
    if (other && other->gameObject()->name() == kOilName) InOil();
}

// Start sets MaxHP from HP, so a MaxHP loaded before then does not last.
void CriminalCar::VisitFields(engine::FieldVisitor& v) {
    v.Field("car", car);
    v.Field("HP", HP);
    v.Field("MaxHP", MaxHP);
    v.Field("hitDelayTime", hitDelayTime);
    v.Field("isInvincible", isInvincible);
    v.Field("smoke", smoke);
    v.Field("effect", effect);
    v.Field("hpbar", hpbar);
    v.Field("DOWNCOM", DOWNCOM);
    v.Field("circleEffect", circleEffect);
    v.Field("hitCarEffect", hitCarEffect);
    v.Field("isdead", isdead);
    v.Field("ishitbynpc", ishitbynpc);
}
