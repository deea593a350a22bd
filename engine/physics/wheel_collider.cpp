/*
 * Holds a wheel's settings and the state its last physics step left behind, but simulates nothing
 * itself. The setters refuse or clamp bad values, because WheelPhysics::Step divides by the radius
 * and by an inertia made from mass and radius. Step, as a friend, writes the contact, extension
 * and spin straight into the fields, and GetGroundHit and GetWorldPose read them back.
 */
#include "engine/physics/wheel_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(WheelCollider, "WheelCollider", Collider)

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    // Without a rising part the division by extremumSlip below would fail, so the curve is flat
    // here.
    if (extremumSlip <= 0) {
        value = asymptoteValue;
    } else if (s <= extremumSlip) {
        value = extremumValue * s / extremumSlip;
    } else if (s < asymptoteSlip) {
        // The branches above leave extremumSlip < s < asymptoteSlip, so the divisor is above 0.
        // With the curve 0.4, 1, 0.8, 0.5, a slip of -0.6 gives t = 0.5 and value 0.75, returned
        // as -0.75.
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        value = asymptoteValue;
    }
    return slip < 0 ? -value : value;
}

WheelCollider::WheelCollider() {
    wheel_ = true;
    // Starts the pose at the spring's target, 0.3 * 0.5 = 0.15 below the centre, until a step
    // measures the ground.
    extension_ = suspensionDistance_ * suspensionSpring_.targetPosition;
}

namespace {
bool Positive(float v, const char* what, const std::string& who) {
    // NaN fails v > 0, and isfinite stops infinity.
    if (v > 0 && std::isfinite(v)) return true;
    Log::Error("WheelCollider '" + who + "': " + what + " must be above 0, not " + std::to_string(v));
    return false;
}
}  // namespace

void WheelCollider::SetRadius(float r) {
    if (Positive(r, "radius", name())) radius_ = r;
}

void WheelCollider::SetSuspensionDistance(float d) {
    // With 0 as the first argument, std::max also turns NaN into 0.
    suspensionDistance_ = std::max(0.0f, d);
}

void WheelCollider::SetSuspensionSpring(const JointSpring& s) {
    suspensionSpring_ = s;
    suspensionSpring_.spring = std::max(0.0f, s.spring);
    suspensionSpring_.damper = std::max(0.0f, s.damper);
    suspensionSpring_.targetPosition = std::clamp(s.targetPosition, 0.0f, 1.0f);
}

void WheelCollider::SetMass(float m) {
    if (Positive(m, "mass", name())) mass_ = m;
}

void WheelCollider::SetWheelDampingRate(float rate) { wheelDampingRate_ = std::max(0.0f, rate); }

void WheelCollider::SetMotorTorque(float t) { motorTorque_ = std::isfinite(t) ? t : 0; }

void WheelCollider::SetBrakeTorque(float t) { brakeTorque_ = std::isfinite(t) ? std::max(0.0f, t) : 0; }

std::unique_ptr<btCollisionShape> WheelCollider::CreateShape(Vector3) const { return nullptr; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    Quaternion q = t->rotation();
    // The distance may have been shortened since the step that stored extension_, so it is clamped
    // again.
    float extension = std::clamp(extension_, 0.0f, suspensionDistance_);
    position = t->TransformPoint(center_) - (q * Vector3::Up()) * extension;
    // Read right to left: spin about the axle, then steer about local y, then the transform's
    // rotation. Swapping the first two would tilt the axle as the wheel rolls.
    rotation = q * Quaternion::Euler(0, steerAngle_, 0) * Quaternion::Euler(spinAngle_, 0, 0);
}

void WheelCollider::OnEnable() {
    // A negative value makes the next step take compression speed as 0, so the damper doesn't
    // react to a length from before the wheel was disabled.
    lastExtension_ = -1;
    Collider::OnEnable();
}

void WheelCollider::OnDisable() {
    // Keeps GetGroundHit from handing out the last contact while no steps run.
    grounded_ = false;
    Collider::OnDisable();
}

void WheelCollider::VisitFields(FieldVisitor& v) {
    v.Field("center", center_);
    v.Field("radius", radius_);
    v.Field("suspensionDistance", suspensionDistance_);
    v.Record("suspensionSpring", suspensionSpring_);
    v.Field("mass", mass_);
    v.Field("wheelDampingRate", wheelDampingRate_);
    v.Field("forceAppPointDistance", forceAppPointDistance_);
    v.Record("forwardFriction", forwardFriction_);
    v.Record("sidewaysFriction", sidewaysFriction_);
    // The visitor gets the fields themselves, not the setters, so the limits are enforced again
    // after the visit.
    if (!(radius_ > 0)) {
        Log::Error("WheelCollider '" + name() + "': radius must be above 0; using 0.5");
        radius_ = 0.5f;
    }
    if (!(mass_ > 0)) {
        Log::Error("WheelCollider '" + name() + "': mass must be above 0; using 20");
        mass_ = 20;
    }
    suspensionDistance_ = std::max(0.0f, suspensionDistance_);
    suspensionSpring_.targetPosition = std::clamp(suspensionSpring_.targetPosition, 0.0f, 1.0f);
}

}  // namespace engine
