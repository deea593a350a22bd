/*
 * Drives a traffic car from control point to control point along a spline and on to a connected
 * road at its end. FixedUpdate first handles pauses, then lets SeekTarget choose speed and
 * steering, and finally moves the car in one of two ways: with physics and obstacle rays while it
 * is rendered, or as a kinematic body slid along the ground while it is not. Collisions and
 * ExpoCar stop the car through PauseFor, and iscanuse is the flag that decides whether it may
 * drive.
 */
#include "game/traffic/npc_car_ai.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/is_in_camera.h"
#include "game/traffic/npc_detect.h"
#include "game/traffic/traffic_cube.h"
#include "game/traffic/traffic_test.h"

ENGINE_REGISTER_COMPONENT(NpcCarAI, "NpcCarAI", engine::Component, ENGINE_METHOD(NpcCarAI, Init),
                          ENGINE_METHOD(NpcCarAI, ResetCar), ENGINE_METHOD(NpcCarAI, ExpoCar),
                          ENGINE_METHOD(NpcCarAI, StarExpo))

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kCrashPause = 10;
// In the car's local space, so the rays start above the ground and ahead of the car's origin.
const Vector3 kRayOrigin{0, 0.7f, 1.8f};

int LayerNamed(const char* name) { return engine::Layers::NameToLayer(name); }
}  // namespace

void NpcCarAI::Start() {
    myTransfrom = transform();
    Invoke("Init", 0.1f);
}

void NpcCarAI::Init() {
    engine::Spline* road = trafficWay.Get();
    // The car is still marked usable below, but FixedUpdate does nothing without a road and a
    // target.
    if (!road || road->controlPointCount() == 0) {
        engine::Log::Warning("NpcCarAI: '" + name() + "' has no road to drive; it stands still");
        nowTarget.Reset();
        nowTargetNumber = 0;
    } else if (!nowTarget) {
        nowTargetNumber = 0;
        nowTarget = road->ControlPoint(0)->transform();
    } else {
        // A target set beforehand is kept if it lies on this road, so a car can start midway. Its
        // index must be found, because SeekTarget advances by number.
        auto* target = nowTarget->GetComponent<engine::SplineControlPoint>();
        int index = target ? road->IndexOf(target) : -1;
        if (index < 0) {
            // A target off this road: start the road from its first point instead.
            index = 0;
            nowTarget = road->ControlPoint(0)->transform();
        }
        nowTargetNumber = index;
    }
    iscanuse = true;
}

void NpcCarAI::ResetCar() {
    PutOnGround();
    reBacktime = 0;
}

// Keeps the heading but sets the height to 0 and removes pitch and roll, which also rights an
// overturned car.
void NpcCarAI::PutOnGround() {
    engine::Transform* t = transform();
    Vector3 p = t->position();
    float heading = t->eulerAngles().y;
    t->SetPositionAndRotation({p.x, 0, p.z}, Quaternion::Euler(0, heading, 0));
}

// FixedUpdate counts a positive time down and then lets the car drive again. Zero or less is not
// counted down, so the car stays stopped until something else sets iscanuse.
void NpcCarAI::PauseFor(float seconds) {
    iscanuse = false;
    reBacktime = seconds;
}

bool NpcCarAI::Rendered() const { return isInCamera && isInCamera->isRendering; }

void NpcCarAI::FixedUpdate() {
    float dt = engine::Time::deltaTime();
    if (transform()->position().y >= kStuckHeight) {
        keeptime += dt;
        if (keeptime > kStuckSeconds) PauseFor(kStoppedForGood);
    }
    if (reBacktime > 0) {
        reBacktime -= dt;
        if (reBacktime <= 0) iscanuse = true;
    }
    engine::Spline* road = trafficWay.Get();
    // The pause countdown above must come before this return, or a stopped car would never start
    // again.
    if (!iscanuse || !road || road->segmentCount() == 0 || !nowTarget) return;

    SeekTarget();
    if (Rendered())
        DriveOnScreen(dt);
    else
        SlideOffScreen(dt);
}

void NpcCarAI::SeekTarget() {
    engine::Transform* t = transform();
    Vector3 targetPosition = nowTarget->position();
    point = t->InverseTransformPoint(targetPosition);
    Vector3 here = t->position();
    // Height is left out, so a control point above or below the car can still be reached.
    distance = engine::Vector2(targetPosition.x - here.x, targetPosition.z - here.z).Magnitude();
    // Steers only when the target's sideways offset exceeds a share of its distance, which stops
    // the car from weaving. If scale were 0.1, a target 20 away would need an offset above 2.
    angleDir = point.x > distance * scale ? 1 : (point.x < -distance * scale ? -1 : 0);
    // Restored every step, so the zero set for a blocked car lasts only while the rays stay
    // blocked.
    speed = oldSpeed;
    if (distance > targetRange) return;
    nowTargetNumber += 1;
    // On a road of five points, passing index 4 gives 5, and NextRoadAtEnd then resets the number
    // to 0. The lookup below reads trafficWay again because the road may have changed.
    if (nowTargetNumber >= trafficWay->controlPointCount()) NextRoadAtEnd();
    if (engine::SplineControlPoint* next = trafficWay->ControlPoint(nowTargetNumber)) nowTarget = next->transform();
}

void NpcCarAI::NextRoadAtEnd() {
    engine::Spline* road = trafficWay.Get();
    TrafficCube* junction = nullptr;
    engine::Spline* next = TrafficCube::PickRoadOnFrom(road, &junction);
    nowTrafficCube = junction;
    // With no onward road trafficWay is kept, so the car heads for the first point of the same
    // road.
    if (!next) {
        engine::Log::Warning("NpcCarAI: no road leads on from the end of '" + road->name() +
                             "'; driving it again from its start");
    } else {
        trafficWay = next;
    }
    nowTargetNumber = 0;
}

void NpcCarAI::DriveOnScreen(float dt) {
    engine::Transform* t = transform();
    if (auto* body = GetComponent<engine::Collider>(); body && !body->enabled()) body->SetEnabled(true);
    auto* rigid = GetComponent<engine::Rigidbody>();
    // Undoes the kinematic state set by SlideOffScreen, since velocity and forces do not move a
    // kinematic body.
    if (rigid && rigid->isKinematic()) rigid->SetIsKinematic(false);
    hasCarInF = false;

    Vector3 origin = t->TransformPoint(kRayOrigin);
    Vector3 forward = t->forward(), up = t->up();
    auto blocked = [&](float degrees) {
        Vector3 direction = Quaternion::AngleAxis(degrees, up) * forward;
        return engine::Physics::Raycast(origin, direction, static_cast<float>(tightRayDistance), raycastLayers.value,
                                        engine::QueryTriggerInteraction::Ignore);
    };
    bool ahead = blocked(0), right = blocked(kSideRayDegrees), left = blocked(-kSideRayDegrees);
    // The car stops only when all three rays hit. Otherwise it keeps its speed and steers away
    // from the blocked side.
    if (ahead && right && left) {
        hasCarInF = true;
        speed = 0;
    } else {
        if (left) angleDir = 1;
        // Both sides blocked with a clear front gives 0, straight on. If only the front is
        // blocked, neither line applies and the steering from SeekTarget stands.
        if (right) angleDir = left ? 0 : -1;
    }
    // Replaces the whole velocity, including any sideways or falling part, along the heading from
    // before this step's turn.
    if (rigid && motoDir != 0) rigid->SetVelocity(forward * (speed * static_cast<float>(motoDir)));
    Turn(dt);
    if (rigid) rigid->AddForce(up * -kDownforce);
}

// Moves the transform directly and casts no rays, so an unrendered car neither brakes nor swerves
// for obstacles. PutOnGround comes last to hold it flat at height 0.
void NpcCarAI::SlideOffScreen(float dt) {
    auto* rigid = GetComponent<engine::Rigidbody>();
    if (rigid && !rigid->isKinematic()) rigid->SetIsKinematic(true);
    engine::Transform* t = transform();
    if (motoDir != 0) t->SetPosition(t->position() + t->forward() * (speed * static_cast<float>(motoDir) * dt));
    Turn(dt);
    PutOnGround();
}

void NpcCarAI::Turn(float dt) {
    if (angleDir == 0) return;
    transform()->Rotate({0, kTurnDegreesPerSecond * static_cast<float>(angleDir) * dt, 0});
}

void NpcCarAI::OnCollisionEnter(const engine::Collision& collision) {
    // A paused car ignores further contacts, so repeated hits by the police during one pause add a
    // single accident to hircarTims.
    if (!iscanuse || !collision.gameObject) return;
    auto* rigid = GetComponent<engine::Rigidbody>();
    bool kinematic = rigid && rigid->isKinematic();
    int layer = collision.gameObject->layer();
    if (layer == LayerNamed("NPC")) {
        // Pauses between one and two seconds, the random part letting two cars that hit each other
        // start again at different moments.
        if (!kinematic) PauseFor(1 + engine::Random::value());
    } else if (layer == LayerNamed("Police")) {
        if (kinematic) return;
        PauseFor(kCrashPause);
        if (GameRunCtrl* run = GameRunCtrl::GetSingle()) run->hircarTims += 1;
    } else if (layer == LayerNamed("Criminal")) {
        if (!kinematic) {
            PauseFor(kCrashPause);
        } else if (engine::Transform* criminal = collision.transform.Get()) {
            // While this car is kinematic it swaps places with the criminal instead of crashing.
            // Its own position is saved first because the next line overwrites it, and both
            // rotations stay as they are.
            Vector3 mine = transform()->position();
            transform()->SetPosition(criminal->position());
            criminal->SetPosition(mine);
        }
    }
}

// Leaving the camera's trigger hands the car back to the traffic manager.
void NpcCarAI::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject()->name() != "CameraCtrl") return;
    if (TrafficTest* traffic = TrafficTest::single.Get()) traffic->SetNoActive(gameObject());
}

void NpcCarAI::ExpoCar() {
    if (fireP.empty()) return;
    auto fire = engine::Resources::Load(fireP);
    if (!fire) return;
    if (auto* rigid = GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(false);
    // Far longer than the four seconds until StarExpo, so the burning car does not drive off
    // before it is destroyed.
    PauseFor(100);
    if (engine::GameObject* effect = engine::Instantiate(*fire, transform()))
        effect->transform()->SetLocalPosition({0, 1.5f, 0.7f});
    Invoke("StarExpo", 4);
}

// The explosion and the wreck are each optional, but the car is destroyed either way. Both are
// created from its position first and are not its children, so they outlive it.
void NpcCarAI::StarExpo() {
    engine::Transform* t = transform();
    if (auto explosion = expoP.empty() ? nullptr : engine::Resources::Load(expoP)) {
        Vector3 p = t->position();
        engine::Instantiate(*explosion, {p.x, 0.2f, p.z}, Quaternion::Identity());
    }
    if (auto wreck = breakBody.empty() ? nullptr : engine::Resources::Load(breakBody)) {
        if (engine::GameObject* w = engine::Instantiate(*wreck, t->position(), t->rotation()))
            if (auto* body = w->GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::Up() * 5);
    }
    engine::Destroy(gameObject());
}

// The values of speed, angleDir, point and distance are recalculated by SeekTarget whenever the
// car drives, so oldSpeed is the field that sets its cruising speed.
void NpcCarAI::VisitFields(engine::FieldVisitor& v) {
    v.Field("raycastLayers", raycastLayers);
    v.Field("tightRayDistance", tightRayDistance);
    v.Field("speed", speed);
    v.Field("oldSpeed", oldSpeed);
    v.Field("motoDir", motoDir);
    v.Field("angleDir", angleDir);
    v.Field("targetRange", targetRange);
    v.Field("trafficWay", trafficWay);
    v.Field("nowTarget", nowTarget);
    v.Field("nowTargetNumber", nowTargetNumber);
    v.Field("point", point);
    v.Field("distance", distance);
    v.Field("myTransfrom", myTransfrom);
    v.Field("scale", scale);
    v.Field("nowTrafficCube", nowTrafficCube);
    v.Field("iscanuse", iscanuse);
    v.Field("hasCarInF", hasCarInF);
    v.Field("detect", detect);
    v.Field("isInCamera", isInCamera);
    v.Field("reBacktime", reBacktime);
    v.Field("fireP", fireP);
    v.Field("expoP", expoP);
    v.Field("breakBody", breakBody);
    v.Field("keeptime", keeptime);
}
