#pragma once
// Drives one traffic car along its road from control point to control point at a fixed speed,
// picks the next road at random at a junction, stops when the way ahead is blocked and pauses
// after crashes. Off screen the car is kinematic and slides along the ground; once the chase
// camera's sphere leaves it, it goes back to the traffic manager's pool.
//
// A road end without a junction, or with no road allowed, sends the car round its road again
// from the start.

#include <string>

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"

namespace engine {
class Spline;
}
class IsInCamera;
class NPCDetect;
class TrafficCube;

class NpcCarAI : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(NpcCarAI)
public:
    static constexpr float kTurnDegreesPerSecond = 70;
    static constexpr float kSideRayDegrees = 30;
    static constexpr float kDownforce = 20;
    static constexpr float kStuckHeight = 1;
    static constexpr float kStuckSeconds = 5;
    static constexpr float kStoppedForGood = 100000;

    engine::LayerMask raycastLayers;
    int tightRayDistance = 20;
    float speed = 10;
    float oldSpeed = 10;
    int motoDir = 1;
    int angleDir = 0;
    float targetRange = 1;
    engine::Handle<engine::Spline> trafficWay;
    engine::Handle<engine::Transform> nowTarget;
    int nowTargetNumber = 0;
    engine::Vector3 point;
    float distance = 0;
    engine::Handle<engine::Transform> myTransfrom;
    float scale = 1;
    engine::Handle<TrafficCube> nowTrafficCube;
    bool iscanuse = false;
    bool hasCarInF = false;
    engine::Handle<NPCDetect> detect;
    engine::Handle<IsInCamera> isInCamera;
    float reBacktime = 1;
    // Effect templates in the resources, by name.
    std::string fireP;
    std::string expoP;
    std::string breakBody;
    float keeptime = 0;

    void Init();
    void ResetCar();
    void ExpoCar();
    void StarExpo();
    // iscanuse off for 'seconds'.
    void PauseFor(float seconds);

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerExit(engine::Collider* other) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SeekTarget();
    void NextRoadAtEnd();
    void DriveOnScreen(float dt);
    void SlideOffScreen(float dt);
    void Turn(float dt);
    void PutOnGround();
    bool Rendered() const;
};
