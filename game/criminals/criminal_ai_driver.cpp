/*
 * Turns waypoints and ray hits into steering, throttle and brake for the vehicle controller.
 * FixedUpdate sets the order: it measures Speed, lets Navigate write the inputs, then casts the
 * rays, so the rays' advice reaches the controller one physics step later. The repeating Resetting
 * check sets the reversing flag from the speed, while CastRays can only clear it. The friction
 * curves kept here are working copies: OnTriggerStay loosens them, RecoverStiffness pulls them
 * back and ApplyFrictions writes them to the wheels.
 */
#include "game/criminals/criminal_ai_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/gui.h"
#include "engine/render/texture.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/cars/line_mathf.h"
#include "game/cars/set_center_of_mass.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/traffic_cube.h"

using engine::Mathf::Clamp;
using engine::Mathf::Lerp;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(CriminalAIDriver, "CriminalAIDriver", engine::Component,
                          ENGINE_METHOD(CriminalAIDriver, Resetting))

namespace {
constexpr const char* kBrakeZoneTag = "BrakeZone";
constexpr const char* kDriftZoneTag = "DriftZone";
constexpr float kKmhPerMetrePerSecond = 3.6f;

// Advice of a ray that hit at 'distance' of 'length': 'full' at the car, nothing at the ray's end.
float Advice(float distance, float length, float full) {
    // A miss arrives as a negative distance and gives no advice. A hit at 5 of 20 with a full
    // value of 1 gives 1 - 5 / 20 = 0.75.
    if (distance < 0 || length <= 0) return 0;
    return full * engine::Mathf::Clamp01(1 - distance / length);
}
}  // namespace

engine::VehicleController* CriminalAIDriver::vehicle() {
    if (!_vehicle) _vehicle = GetComponent<engine::VehicleController>();
    return _vehicle.Get();
}

void CriminalAIDriver::SetInputSteer(float value) {
    _inputSteer = value;
    if (engine::VehicleController* v = vehicle()) v->SetTargetSteer(value);
}

void CriminalAIDriver::SetInputTorque(float value) {
    _inputTorque = value;
    if (engine::VehicleController* v = vehicle()) v->SetMotorInput(value);
}

float CriminalAIDriver::BrakePower() {
    engine::VehicleController* v = vehicle();
    return v ? v->brakeInput() * v->brakeTorque : 0.0f;
}

// Inverse of BrakePower: 1000 with a brake torque of 2500 becomes an input of 0.4. The negated
// test also stops a NaN torque, which a plain <= 0 would let through to the division.
void CriminalAIDriver::SetBrakePower(float value) {
    engine::VehicleController* v = vehicle();
    if (!v) return;
    if (!(v->brakeTorque > 0)) {
        engine::Log::Error("CriminalAIDriver on \"" + gameObject()->name() + "\": the vehicle's brake torque " +
                           engine::ToText(v->brakeTorque) + " cannot turn brake power into a brake input");
        return;
    }
    v->SetBrakeInput(value / v->brakeTorque);
}

// A null road still moves the old waypoints to pre_waypoints and leaves the list empty, so
// Navigate stops updating the inputs. Null control points are skipped.
void CriminalAIDriver::RefrashRoad(engine::Spline* troad) {
    road = troad;
    pre_waypoints = waypoints;
    waypoints.clear();
    if (!troad) return;
    for (engine::SplineControlPoint* p : troad->controlPoints())
        if (p) waypoints.emplace_back(p->transform());
}

void CriminalAIDriver::StopWheelParticleClear() {
    if (engine::VehicleController* v = vehicle())
        for (engine::ParticleSystem* p : v->skidParticleSystems()) GameRunCtrl::ToggleParticle(p, false);
}

void CriminalAIDriver::ResetMassCenter() {
    if (engine::VehicleController* v = vehicle())
        SetCenterOfMass::CheckRigidodyCenterOfMass(v->rigid(), v->centerOfMassMarker.Get());
}

// Samples the speed only at the moment of the check, so a car that is briefly still then also
// starts backing out.
void CriminalAIDriver::Resetting() { reversing = Speed < kStillSpeed; }

void CriminalAIDriver::Awake() {
    if (Wheel_RL) RearLeftFriction = Wheel_RL->sidewaysFriction();
    if (Wheel_RR) RearRightFriction = Wheel_RR->sidewaysFriction();
    if (Wheel_FL) FrontLeftFriction = Wheel_FL->sidewaysFriction();
    if (Wheel_FR) FrontRightFriction = Wheel_FR->sidewaysFriction();
    // The left wheels give the resting stiffness for both sides. It has to be read before a drift
    // zone lowers the curves, since RecoverStiffness uses it as its goal.
    StiffnessRear = RearLeftFriction.stiffness;
    StiffnessFront = FrontLeftFriction.stiffness;
    engine::VehicleController* v = vehicle();
    // The body's centre of mass is unscaled, so the marker's local position is multiplied by the
    // car's scale: y -0.5 at scale 2 gives -1.
    if (engine::Rigidbody* body = v ? v->rigid() : GetComponent<engine::Rigidbody>(); body && COM)
        body->SetCenterOfMass(Vector3::Scale(COM->localPosition(), transform()->localScale()));
    InvokeRepeating("Resetting", kResetInterval, kResetInterval);
}

void CriminalAIDriver::FixedUpdate() {
    float dt = engine::Time::fixedDeltaTime();
    engine::VehicleController* v = vehicle();
    engine::Rigidbody* body = v ? v->rigid() : GetComponent<engine::Rigidbody>();
    Speed = body ? body->velocity().Magnitude() * kKmhPerMetrePerSecond : 0.0f;
    if (isUseAI) Navigate(dt);
    CastRays();
    if (setDefaultStiffness) RecoverStiffness(dt);
}

void CriminalAIDriver::Navigate(float dt) {
    if (waypoints.empty()) {
        if (!warnedNoWaypoints_)
            engine::Log::Warning("CriminalAIDriver on \"" + gameObject()->name() + "\": no waypoints to drive to");
        warnedNoWaypoints_ = true;
        return;
    }
    // RefrashRoad keeps the index, which may lie past the end of a shorter road; driving then
    // restarts at waypoint 0.
    if (currentWaypoint < 0 || static_cast<std::size_t>(currentWaypoint) >= waypoints.size()) currentWaypoint = 0;
    engine::Transform* target = waypoints[static_cast<std::size_t>(currentWaypoint)].Get();
    if (!target) {
        PassWaypoint();  // its control point is gone
        return;
    }
    Vector3 targetPosition = target->position();
    float distance = transform()->InverseTransformPoint(targetPosition).Magnitude();

    if (engine::NavMeshAgent* agent = navigator.Get()) {
        agent->SetDestination(targetPosition);
        // Puts the agent back at its parent's origin each step, so its own movement does not add
        // up.
        agent->transform()->SetLocalPosition({});
        Vector3 desired = agent->desiredVelocity();
        desiredLocalVelocity = transform()->InverseTransformDirection(desired);
        if (forceSetNavigatorVelocity) agent->SetVelocity(desired);
    } else {
        desiredLocalVelocity = {};
    }

    float angle = AngleSteering(targetPosition);
    float steer = angle;
    if (caculateDesiredVelocity) {
        // Both parts are limited before averaging, so neither swamps the other. With an angle of
        // 0.4, a sideways velocity of 3 and ray advice of -0.5, the advice is 2.5, cut to 2, and
        // the steering is (0.4 + 2) / 2 = 1.2.
        float advice = Clamp(desiredLocalVelocity.x + newInputSteer, -kSteerLimit, kSteerLimit);
        steer = caculateTargetPointAngle ? (Clamp(angle, -kSteerLimit, kSteerLimit) + advice) * 0.5f : advice;
    }
    // In reverse the same wheel angle swings the nose the other way, so the sign flips to keep
    // turning towards the target.
    if (reversing) steer = -steer;
    SetInputSteer(steer);

    // Braking grows with the obstacle's nearness and with the steering: at brakeRaycast 500, an
    // obstacle halfway along the long ray gives 250 and a steer of 0.4 adds 200. Below
    // kBrakingSpeed the brake fades, by a fifth per step if a step is 0.02 s.
    if (Speed >= kBrakingSpeed)
        SetBrakePower(longRayBraking + std::fabs(steer * brakeRaycast));
    else
        SetBrakePower(Lerp(BrakePower(), 0, dt * kBrakeFade));

    SetInputTorque(reversing ? -1.0f : Clamp(desiredLocalVelocity.z, 0.5f, 1.0f));

    if (distance < static_cast<float>(nextWaypointPassRadius)) PassWaypoint();
}

// The angle is a share of the controller's largest steering angle and is not clamped here: with a
// limit of 40, an angle of 8 gives 0.2 and stays, while 20 gives 0.5 and becomes 0.75. The early
// return avoids dividing by zero and normalising a zero vector when the car stands on the target.
float CriminalAIDriver::AngleSteering(Vector3 target) {
    engine::VehicleController* v = vehicle();
    float maxAngle = v ? v->maxSteerAngle : 0.0f;
    Vector3 toTarget = target - transform()->position();
    if (!(maxAngle > 0) || toTarget.SqrMagnitude() == 0) return 0;
    float a = LineMathf::GetAngle(Vector3::Up(), transform()->forward(), toTarget.Normalized()) / maxAngle;
    return std::fabs(a) > kSharpTurn ? a * kSharpTurnGain : a;
}

void CriminalAIDriver::PassWaypoint() {
    ++currentWaypoint;
    if (static_cast<std::size_t>(currentWaypoint) < waypoints.size()) return;
    // No way on: the same road again from its start.
    if (engine::Spline* next = TrafficCube::PickRoadOnFrom(road.Get())) RefrashRoad(next);
    // Needed with or without a next road, because RefrashRoad leaves the index past the end.
    currentWaypoint = 0;
}

// The ray turns about the car's own up axis, so it tilts with the car. A length of 0 counts as a
// miss, which lets a distance field switch its rays off.
float CriminalAIDriver::CastRay(float degrees, float length) const {
    if (!(length > 0)) return -1;
    engine::Transform* t = transform();
    Vector3 direction = engine::Quaternion::AngleAxis(degrees, t->up()) * t->forward();
    engine::RaycastHit hit;
    // Zones and oil slicks are triggers: nothing to steer around.
    if (!engine::Physics::Raycast(t->position(), direction, hit, length, raycastLayers.value,
                                  engine::QueryTriggerInteraction::Ignore))
        return -1;
    return hit.distance;
}

void CriminalAIDriver::CastRays() {
    auto wide = static_cast<float>(wideRayDistance);
    auto tight = static_cast<float>(tightRayDistance);
    auto side = static_cast<float>(sideRayDistance);
    auto longLength = static_cast<float>(longRayDistance);
    struct Angled {
        float degrees, length, full;
    };
    // Positive angles carry negative advice and their mirror images positive, so equal hits on
    // both sides cancel. Hits on one side add up: a tight ray at 5 of 20 gives -0.75 and a wide
    // one at 10 of 20 gives -0.25, together -1.
    const Angled angled[] = {
        {kWideRayDegrees, wide, -kWideAdvice},   {-kWideRayDegrees, wide, kWideAdvice},
        {kTightRayDegrees, tight, -kTightAdvice}, {-kTightRayDegrees, tight, kTightAdvice},
        {kSideRayDegrees, side, -kSideAdvice},   {-kSideRayDegrees, side, kSideAdvice},
    };

    float ahead = CastRay(0, longLength);
    longRayBraking = Advice(ahead, longLength, brakeRaycast);
    if (ahead < 0 && Speed > kStillSpeed) reversing = false;

    float sum = 0;
    raycasting = false;
    for (const Angled& ray : angled) {
        float d = CastRay(ray.degrees, ray.length);
        if (d < 0) continue;
        raycasting = true;
        sum += Advice(d, ray.length, ray.full);
    }
    newInputSteer = sum;
    // Backing out lasts only while an angled ray hits something; a hit of the forward ray alone
    // does not keep it going.
    if (!raycasting) reversing = false;
}

std::array<engine::WheelFrictionCurve*, 2> CriminalAIDriver::RearFrictions() {
    return {&RearLeftFriction, &RearRightFriction};
}

std::array<engine::WheelFrictionCurve*, 2> CriminalAIDriver::FrontFrictions() {
    return {&FrontLeftFriction, &FrontRightFriction};
}

// With a step of 0.02 s this closes 14% of the gap, so 0.2 on its way to 1 becomes 0.312. The
// wheels change only once ApplyFrictions hands them the curves.
void CriminalAIDriver::RecoverStiffness(float dt) {
    for (engine::WheelFrictionCurve* f : RearFrictions())
        f->stiffness = Lerp(f->stiffness, StiffnessRear, dt * kStiffnessRecovery);
    for (engine::WheelFrictionCurve* f : FrontFrictions())
        f->stiffness = Lerp(f->stiffness, StiffnessFront, dt * kStiffnessRecovery);
    ApplyFrictions();
}

void CriminalAIDriver::ApplyFrictions() {
    if (Wheel_RL) Wheel_RL->SetSidewaysFriction(RearLeftFriction);
    if (Wheel_RR) Wheel_RR->SetSidewaysFriction(RearRightFriction);
    if (Wheel_FL) Wheel_FL->SetSidewaysFriction(FrontLeftFriction);
    if (Wheel_FR) Wheel_FR->SetSidewaysFriction(FrontRightFriction);
}

void CriminalAIDriver::OnTriggerStay(engine::Collider* other) {
    if (!other) return;
    float dt = engine::Time::fixedDeltaTime();  // told after each physics step
    if (other->CompareTag(kBrakeZoneTag) && Speed >= kBrakingSpeed) SetBrakePower(brakeZone);
    if (other->CompareTag(kDriftZoneTag) && Speed >= kDriftSpeed) {
        // Keeps RecoverStiffness from pulling against the drift. The front aims at twice the rear
        // value, 0.4 against 0.2 by default, so the rear tyres give way first. If the car slows
        // below kDriftSpeed inside the zone, the stiffness reached so far holds until a trigger
        // exit.
        setDefaultStiffness = false;
        for (engine::WheelFrictionCurve* f : RearFrictions())
            f->stiffness = Lerp(f->stiffness, driftStiffness, dt * kDriftBlend);
        for (engine::WheelFrictionCurve* f : FrontFrictions())
            f->stiffness = Lerp(f->stiffness, 2 * driftStiffness, dt * kDriftBlend);
        ApplyFrictions();
    }
}

// Leaving any trigger lets the tyres recover; a car still inside a drift zone at drift speed
// clears the flag again in its next OnTriggerStay.
void CriminalAIDriver::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag(kBrakeZoneTag)) SetBrakePower(0);
    setDefaultStiffness = true;
}

void CriminalAIDriver::OnGUI() {
    if (!GUIenabled) return;
    if (!guiBar_) guiBar_ = engine::Textures::Solid("CriminalAIDriverBar", 1, 1, 0xffffffffu);
    struct Row {
        const char* label;
        float value;
        float fullScale;  // value of a full bar
    };
    const Row rows[] = {{"Speed", Speed, 200}, {"InputSteer", _inputSteer, 1}, {"BrakePower", BrakePower(), 2500}};
    constexpr float kLeft = 10, kTop = 10, kRowHeight = 24, kLabelWidth = 90, kBarWidth = 150, kValueWidth = 70;
    float y = kTop;
    for (const Row& row : rows) {
        engine::Gui::Label({kLeft, y, kLabelWidth, kRowHeight}, row.label);
        // The bar drops the sign and stops at full: a speed of 50 of 200 fills a quarter. The
        // number beside it is rounded, so a steering of 0.4 reads 0.
        float share = engine::Mathf::Clamp01(std::fabs(row.value) / row.fullScale);
        engine::Gui::DrawTexture({kLeft + kLabelWidth, y + 4, kBarWidth * share, kRowHeight - 8}, guiBar_.get());
        engine::Gui::Label({kLeft + kLabelWidth + kBarWidth + 6, y, kValueWidth, kRowHeight},
                           engine::ToText(static_cast<int>(std::lround(row.value))));
        y += kRowHeight;
    }
}

// The current inputs, the controller handle, the warning flag and the bar texture are not visited.
void CriminalAIDriver::VisitFields(engine::FieldVisitor& v) {
    v.Field("isUseAI", isUseAI);
    v.Field("wideRayDistance", wideRayDistance);
    v.Field("tightRayDistance", tightRayDistance);
    v.Field("longRayDistance", longRayDistance);
    v.Field("sideRayDistance", sideRayDistance);
    v.Field("newInputSteer", newInputSteer);
    v.Field("GUIenabled", GUIenabled);
    v.Field("raycasting", raycasting);
    v.Field("raycastLayers", raycastLayers);
    v.Field("Wheel_FL", Wheel_FL);
    v.Field("Wheel_FR", Wheel_FR);
    v.Field("Wheel_RL", Wheel_RL);
    v.Field("Wheel_RR", Wheel_RR);
    v.Field("COM", COM);
    v.Field("driftStiffness", driftStiffness);
    v.Field("reversing", reversing);
    v.Field("setDefaultStiffness", setDefaultStiffness);
    v.Field("longRayBraking", longRayBraking);
    v.Field("brakeZone", brakeZone);
    v.Field("brakeRaycast", brakeRaycast);
    v.Field("road", road);
    v.Field("pre_waypoints", pre_waypoints);
    v.Field("waypoints", waypoints);
    v.Field("currentWaypoint", currentWaypoint);
    v.Field("caculateDesiredVelocity", caculateDesiredVelocity);
    v.Field("caculateTargetPointAngle", caculateTargetPointAngle);
    v.Field("desiredLocalVelocity", desiredLocalVelocity);
    v.Field("nextWaypointPassRadius", nextWaypointPassRadius);
    v.Field("navigator", navigator);
    v.Field("Speed", Speed);
    v.Field("StiffnessRear", StiffnessRear);
    v.Field("StiffnessFront", StiffnessFront);
    v.Record("RearLeftFriction", RearLeftFriction);
    v.Record("RearRightFriction", RearRightFriction);
    v.Record("FrontLeftFriction", FrontLeftFriction);
    v.Record("FrontRightFriction", FrontRightFriction);
    v.Field("forceSetNavigatorVelocity", forceSetNavigatorVelocity);
}
