#pragma once
// A wheel on a child of a car body: a ray cast down the wheel's local -y from its centre finds the
// ground; a spring and damper hold the body up and the tyre pushes it along and across the ground,
// all as forces on the attached Rigidbody in every physics step. At the spring's target position
// the suspension carries the wheel's share of the body's weight (its sprung mass), so a car rests
// there whatever the spring's stiffness.
//
// Travel: the wheel's centre sits between 'center' (fully compressed) and 'center' minus
// suspensionDistance along local y (fully extended). Forces act at the ground point raised by
// forceAppPointDistance along the suspension.
//
// Slips: forwardSlip is (ground speed - rim speed) over the ground speed, negative while the tyre
// spins under drive and positive while it skids under braking; sidewaysSlip is the slip angle in
// radians, positive when the tyre slides towards its right.

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_friction_curve.h"

namespace engine {

struct WheelHit {
    Vector3 point;           // where the ray met the ground
    Vector3 normal;          // the ground's normal there
    Vector3 forwardDir;      // the tyre's rolling direction along the ground
    Vector3 sidewaysDir;     // the tyre's right along the ground
    float force = 0;         // suspension force, newtons
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Handle<Collider> collider;
};

class WheelCollider : public Collider {
    ENGINE_COMPONENT(WheelCollider)
public:
    WheelCollider();

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r);
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float d);
    JointSpring suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& s);
    float mass() const { return mass_; }
    void SetMass(float m);
    // Torque that slows a freely spinning wheel, newton metres per radian per second.
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float d) { forceAppPointDistance_ = d; }
    WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& c) { forwardFriction_ = c; }
    WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& c) { sidewaysFriction_ = c; }

    // Newton metres; positive drives forward.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float t);
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float t);  // >= 0
    // Degrees about the wheel's local y; positive turns right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    // Revolutions per minute, positive rolling forward.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // The share of the body's mass this wheel carries, worked out each step.
    float sprungMass() const { return sprungMass_; }
    // False (and 'hit' untouched) when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre on its travel and its rotation with steering and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3) const override;
    bool HasShape() const override { return false; }

private:
    friend class WheelPhysics;
    Vector3 center_;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_{35000, 4500, 0.5f};
    float mass_ = 20;
    float wheelDampingRate_ = 0.25f;
    float forceAppPointDistance_ = 0;
    WheelFrictionCurve forwardFriction_{0.4f, 1, 0.8f, 0.5f, 1};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1, 0.5f, 0.75f, 1};
    float motorTorque_ = 0;
    float brakeTorque_ = 0;
    float steerAngle_ = 0;

    // State of the last step.
    float rpm_ = 0;
    float angularVelocity_ = 0;  // radians per second
    float spinAngle_ = 0;        // degrees, for the pose
    bool grounded_ = false;
    bool skidding_ = false;      // the tyre broke loose and grips at the sliding value
    float sprungMass_ = 0;
    float extension_ = 0;        // centre's distance below 'center' along the travel
    float lastExtension_ = -1;   // -1: none yet
    WheelHit hit_;
};

}  // namespace engine
