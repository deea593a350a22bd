#pragma once
// Drives a car on its WheelColliders and Rigidbody. The game writes the inputs; each physics step
// the controller turns them into steering angles and motor and brake torques on the wheels.
//
//   motorInput  -1..1  forward gas; backwards it brakes while the car still rolls forward and
//                      reverses once it is nearly stopped (and the other way round)
//   targetSteer -1..1  where the steering goes; steerInput follows it at steerSpeed per second
//   brakeInput   0..1  extra brake (the AI's brake power), on top of what motorInput asks
//   handbrakeInput 0..1 brake on the rear wheels
//
// With useAccelerometerForSteer the device tilt (Input::acceleration().x) sets targetSteer while
// the device is tilted past a small dead zone; held level, what the game wrote stays.
// A disabled controller applies nothing: the wheels roll free and keep no torque.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_wheel.h"

namespace engine {

class Rigidbody;
class Transform;
class WheelCollider;
class ParticleSystem;

class VehicleController : public Component {
    ENGINE_COMPONENT(VehicleController)
public:
    std::vector<VehicleWheel> wheels;

    // Steering, degrees at the wheels: full at a standstill, down to highSpeedSteerAngle at
    // highSpeedSteerSpeed (m/s) and beyond.
    float maxSteerAngle = 32;
    float highSpeedSteerAngle = 8;
    float highSpeedSteerSpeed = 35;
    float steerSpeed = 4;  // steerInput units per second

    // Newton metres. motorTorque is shared by the driven wheels; the brakes act on each wheel.
    float motorTorque = 1800;
    float brakeTorque = 2500;
    float handbrakeTorque = 4000;
    float topSpeed = 40;          // m/s forwards
    float maxReverseSpeed = 10;   // m/s backwards
    float reverseEngageSpeed = 1.0f;  // below this, pushing against the travel drives that way

    // Holding the road: newtons per metre of travel difference between the wheels of an axle,
    // and newtons of downforce per (m/s)^2.
    float antiRoll = 9000;
    float downforce = 2.0f;
    // Cuts the motor on a wheel that spins under drive.
    bool tractionControl = true;

    // Wheel slips above these show the skid particles.
    float skidSidewaysSlip = 0.2f;  // radians
    float skidForwardSlip = 0.5f;

    // The centre of mass follows this marker (a child, "COM" when left empty) while
    // automaticCenterOfMass is on; off, it stays wherever it was set.
    Handle<Transform> centerOfMassMarker;

    // --- inputs
    float motorInput() const { return motorInput_; }
    void SetMotorInput(float v);
    float targetSteer() const { return targetSteer_; }
    void SetTargetSteer(float v);
    float steerInput() const { return steerInput_; }
    void SetSteerInput(float v);
    float brakeInput() const;  // the extra brake or motorInput's braking, whichever is stronger
    void SetBrakeInput(float v);
    float handbrakeInput() const { return handbrakeInput_; }
    void SetHandbrakeInput(float v);
    // Forward gas asked for, 0..1.
    float gasInput() const { return motorInput_ > 0 ? motorInput_ : 0.0f; }

    bool useAccelerometerForSteer() const { return useAccelerometerForSteer_; }
    void SetUseAccelerometerForSteer(bool on) { useAccelerometerForSteer_ = on; }
    bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
    void SetAutomaticCenterOfMass(bool on);

    // Without a running engine the motor gives no torque; steering and brakes still work.
    bool engineRunning() const { return engineRunning_; }
    void StartEngine() { engineRunning_ = true; }
    void StopEngine() { engineRunning_ = false; }

    // --- state
    Rigidbody* rigid() const;
    float speed() const;         // m/s, any direction
    float speedKmh() const { return speed() * 3.6f; }
    float forwardSpeed() const;  // m/s along the car's forward, negative backwards
    bool reversing() const { return reversing_; }
    // The steering angle the steered wheels got last step, degrees.
    float currentSteerAngle() const { return currentSteerAngle_; }
    std::vector<ParticleSystem*> skidParticleSystems() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void VisitFields(FieldVisitor& v) override;

private:
    static bool Valid(float v, const char* what);
    void FollowCenterOfMassMarker(Rigidbody* body);
    void ApplyAntiRoll(Rigidbody* body, bool frontAxle);
    void UpdateSkids();
    void ReleaseWheels();

    float motorInput_ = 0;
    float targetSteer_ = 0;
    float steerInput_ = 0;
    float brakeInput_ = 0;
    float handbrakeInput_ = 0;
    float motorBrake_ = 0;  // braking asked by motorInput against the travel, last step
    bool reversing_ = false;
    bool useAccelerometerForSteer_ = false;
    bool automaticCenterOfMass_ = true;
    bool engineRunning_ = true;
    float currentSteerAngle_ = 0;
    mutable Handle<Rigidbody> rigid_;
};

}  // namespace engine
