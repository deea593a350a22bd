#pragma once
// Drives a criminal car through its vehicle controller. Each physics step it steers for the next
// waypoint of its road, blended with the navigation agent's advice; seven rays steer it away from
// obstacles and brake it before them; at a road end it takes a random road the junction allows;
// when stuck it backs out; brake zones slow it and drift zones loosen its tyres.
//
// Without waypoints it only casts its rays and manages its tyres; without a navigation agent it
// steers by the waypoint angle alone and drives at half throttle.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/wheel_friction_curve.h"

namespace engine {
class NavMeshAgent;
class Spline;
class VehicleController;
class WheelCollider;
struct Texture;
}  // namespace engine

class CriminalAIDriver : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(CriminalAIDriver)
public:
    static constexpr float kWideRayDegrees = 25;
    static constexpr float kTightRayDegrees = 7;
    static constexpr float kSideRayDegrees = 90;
    static constexpr float kWideAdvice = 0.5f;
    static constexpr float kTightAdvice = 1;
    static constexpr float kSideAdvice = 0.5f;
    static constexpr float kBrakingSpeed = 25;   // km/h
    static constexpr float kDriftSpeed = 15;     // km/h
    static constexpr float kStillSpeed = 2;      // km/h
    static constexpr float kResetInterval = 6;   // seconds
    static constexpr float kSharpTurn = 0.25f;
    static constexpr float kSharpTurnGain = 1.5f;
    static constexpr float kSteerLimit = 2;
    static constexpr float kBrakeFade = 10;      // per second
    static constexpr float kStiffnessRecovery = 7;
    static constexpr float kDriftBlend = 5;

    bool isUseAI = true;
    int wideRayDistance = 20;
    int tightRayDistance = 20;
    int longRayDistance = 20;
    int sideRayDistance = 4;
    float newInputSteer = 0;
    bool GUIenabled = false;
    bool raycasting = false;
    engine::LayerMask raycastLayers;
    engine::Handle<engine::WheelCollider> Wheel_FL, Wheel_FR, Wheel_RL, Wheel_RR;
    engine::Handle<engine::Transform> COM;
    float driftStiffness = 0.2f;
    bool reversing = false;
    bool setDefaultStiffness = true;
    float longRayBraking = 0;
    float brakeZone = 1000;
    float brakeRaycast = 500;
    engine::Handle<engine::Spline> road;
    std::vector<engine::Handle<engine::Transform>> pre_waypoints;
    std::vector<engine::Handle<engine::Transform>> waypoints;
    int currentWaypoint = 0;
    bool caculateDesiredVelocity = true;
    bool caculateTargetPointAngle = true;
    engine::Vector3 desiredLocalVelocity;
    int nextWaypointPassRadius = 20;
    engine::Handle<engine::NavMeshAgent> navigator;
    float Speed = 0;  // km/h
    float StiffnessRear = 1, StiffnessFront = 1;
    engine::WheelFrictionCurve RearLeftFriction, RearRightFriction, FrontLeftFriction, FrontRightFriction;
    bool forceSetNavigatorVelocity = true;

    // The controller on the same object, fetched once.
    engine::VehicleController* vehicle();
    float inputSteer() const { return _inputSteer; }
    void SetInputSteer(float value);
    float inputTorque() const { return _inputTorque; }
    void SetInputTorque(float value);
    // In the controller's torque units: its brake input times its brake torque.
    float BrakePower();
    void SetBrakePower(float value);

    // Drives 'troad' from now on; the waypoint index stays as it is.
    void RefrashRoad(engine::Spline* troad);
    void StopWheelParticleClear();
    // Moves the body's centre of mass onto the controller's marker when they differ.
    void ResetMassCenter();
    // The stuck check: backing out when almost still.
    void Resetting();

    void Awake() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Navigate(float dt);
    float AngleSteering(engine::Vector3 target);
    void PassWaypoint();
    void CastRays();
    // Distance to the first hit within 'length', or a negative value for a miss.
    float CastRay(float degrees, float length) const;
    void RecoverStiffness(float dt);
    void ApplyFrictions();
    std::array<engine::WheelFrictionCurve*, 2> RearFrictions();
    std::array<engine::WheelFrictionCurve*, 2> FrontFrictions();

    engine::Handle<engine::VehicleController> _vehicle;
    float _inputSteer = 0;
    float _inputTorque = 0;
    bool warnedNoWaypoints_ = false;
    std::shared_ptr<engine::Texture> guiBar_;
};
