#include "engine/physics/wheel_physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
namespace {
constexpr float kRpmPerRadPerSecond = 60.0f / (2 * Mathf::PI);
// Below this ground speed slips are measured against it, so a standing car has finite slips.
constexpr float kSlipSpeedFloor = 1.0f;
constexpr std::size_t kMaxWheelsPerBody = 16;

// Least-squares shares m with sum m = M, sum m x = 0, sum m z = 0 (x, z about the centre of mass in
// the body's frame): m = A^T (A A^T)^-1 (M, 0, 0).
void ShareMass(float mass, const float* x, const float* z, std::size_t n, float* out) {
    double s[3][3] = {};
    for (std::size_t i = 0; i < n; ++i) {
        double row[3] = {1, x[i], z[i]};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) s[r][c] += row[r] * row[c];
    }
    double det = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) - s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
                 s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
    bool solved = false;
    if (n >= 3 && std::fabs(det) > 1e-9) {
        // First column of the inverse, times M.
        double a = (s[1][1] * s[2][2] - s[1][2] * s[2][1]) / det;
        double b = -(s[1][0] * s[2][2] - s[1][2] * s[2][0]) / det;
        double c = (s[1][0] * s[2][1] - s[1][1] * s[2][0]) / det;
        double total = 0;
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = static_cast<float>(std::max(0.0, mass * (a + b * x[i] + c * z[i])));
            total += out[i];
        }
        if (total > 1e-6) {
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(out[i] * mass / total);
            solved = true;
        }
    }
    if (!solved)
        for (std::size_t i = 0; i < n; ++i) out[i] = mass / static_cast<float>(n);
}
}  // namespace

void WheelPhysics::UpdateSprungMasses(const std::vector<Collider*>& wheels) {
    WheelCollider* group[kMaxWheelsPerBody];
    float x[kMaxWheelsPerBody], z[kMaxWheelsPerBody], share[kMaxWheelsPerBody];
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Rigidbody* body = wheels[i]->body_;
        if (!body) {
            static_cast<WheelCollider*>(wheels[i])->sprungMass_ = 0;
            continue;
        }
        // Each body is worked out at its first wheel in the list.
        bool seen = false;
        for (std::size_t k = 0; k < i && !seen; ++k) seen = wheels[k]->body_ == body;
        if (seen) continue;
        std::size_t n = 0;
        Quaternion inverse = Quaternion::Inverse(body->rotation());
        Vector3 com = body->worldCenterOfMass();
        for (std::size_t k = i; k < wheels.size() && n < kMaxWheelsPerBody; ++k) {
            if (wheels[k]->body_ != body) continue;
            auto* w = static_cast<WheelCollider*>(wheels[k]);
            Vector3 local = inverse * (w->transform()->TransformPoint(w->center_) - com);
            group[n] = w;
            x[n] = local.x;
            z[n] = local.z;
            ++n;
        }
        ShareMass(body->mass(), x, z, n, share);
        for (std::size_t k = 0; k < n; ++k) group[k]->sprungMass_ = share[k];
    }
}

void WheelPhysics::Step(WheelCollider& w, btCollisionWorld& world, float dt) {
    Rigidbody* body = w.body_;
    btRigidBody* rb = body ? body->body_.get() : nullptr;
    bool drives = rb && !body->isKinematic();
    if (drives && !rb->isActive()) {
        // A resting car sleeps until someone asks it to move.
        if (w.motorTorque_ == 0) return;
        rb->activate(true);
    }

    Transform* t = w.transform();
    Quaternion rotation = t->rotation();
    Vector3 up = rotation * Vector3::Up();
    Vector3 top = t->TransformPoint(w.center_);
    float travel = w.suspensionDistance_;
    float radius = w.radius_;
    float reach = travel + radius;
    btVector3 from = ToBt(top), to = ToBt(top - up * reach);

    QueryFilter filter;
    filter.hitTriggers = false;
    filter.ignoreBody = body;
    filter.fromLayer = w.gameObject()->layer();
    ClosestRayCallback ray(filter, from, to);
    world.rayTest(from, to, ray);

    float inertia = 0.5f * w.mass_ * radius * radius;
    float omega = w.angularVelocity_;
    auto spinFreely = [&](float groundTorque) {
        // Motor, ground and rolling drag turn the wheel; the brake only ever slows it to a stop.
        float torque = w.motorTorque_ + groundTorque - w.wheelDampingRate_ * omega;
        omega += torque / inertia * dt;
        float brakeStep = w.brakeTorque_ / inertia * dt;
        omega = std::fabs(omega) <= brakeStep ? 0.0f : omega - std::copysign(brakeStep, omega);
    };
    auto keepSpin = [&] {
        w.angularVelocity_ = omega;
        w.rpm_ = omega * kRpmPerRadPerSecond;
        w.spinAngle_ = std::fmod(w.spinAngle_ + omega * dt * Mathf::Rad2Deg, 360.0f);
    };

    if (!ray.hit.collider) {
        w.grounded_ = false;
        w.skidding_ = false;
        w.extension_ = travel;
        w.lastExtension_ = travel;
        spinFreely(0);
        keepSpin();
        return;
    }

    Vector3 point = FromBt(ray.hit.point);
    Vector3 normal = FromBt(ray.hit.normal).Normalized();
    float distance = ray.hit.fraction * reach;
    float rawExtension = distance - radius;  // below 0: pressed past full compression
    float extension = std::clamp(rawExtension, 0.0f, travel);
    float compressionSpeed = w.lastExtension_ >= 0 ? (w.lastExtension_ - rawExtension) / dt : 0.0f;
    w.lastExtension_ = rawExtension;
    w.extension_ = extension;
    w.grounded_ = true;

    // At the target the spring carries the sprung mass; stiffness and damping act about it.
    const JointSpring& spring = w.suspensionSpring_;
    float sprung = std::max(w.sprungMass_, 1e-3f);
    float weight = sprung * std::max(0.0f, -Vector3::Dot(PhysicsSettings::Get().gravity, up));
    float rest = spring.targetPosition * travel;
    float damper = std::min(spring.damper, sprung / dt);  // an explicit damper above m/dt overshoots
    float load = std::max(0.0f, weight + spring.spring * (rest - rawExtension) + damper * compressionSpeed);
    if (!drives) load = weight;

    // Tyre frame on the ground.
    Vector3 heading = rotation * (Quaternion::Euler(0, w.steerAngle_, 0) * Vector3::Forward());
    Vector3 forward = (heading - normal * Vector3::Dot(heading, normal)).Normalized();
    if (forward.SqrMagnitude() < 0.5f) forward = Vector3::Cross(rotation * Vector3::Right(), normal).Normalized();
    Vector3 side = Vector3::Cross(normal, forward).Normalized();

    Rigidbody* groundBody = ray.hit.collider->attachedRigidbody();
    Vector3 velocity = drives ? body->GetPointVelocity(point) : Vector3{};
    if (groundBody) velocity -= groundBody->GetPointVelocity(point);
    float vLong = Vector3::Dot(velocity, forward);
    float vLat = Vector3::Dot(velocity, side);
    float speedRef = std::max(std::fabs(vLong), kSlipSpeedFloor);

    // The most force along a ground direction that this wheel's share of the body can take in one
    // step without overshooting: the body's mass as felt at the contact (it also turns) times the
    // wheel's share of it. More than that makes a resting car shake.
    Vector3 at = top - up * (extension + radius) + up * w.forceAppPointDistance_;
    float share = drives && body->mass() > 0 ? sprung / body->mass() : 0.0f;
    auto stoppingForce = [&](Vector3 direction, float speed) {
        if (!drives) return 0.0f;
        btVector3 arm = ToBt(at - body->worldCenterOfMass()).cross(ToBt(direction));
        float k = rb->getInvMass() + arm.dot(rb->getInvInertiaTensorWorld() * arm);
        return k > 0 ? share * std::fabs(speed) / (k * dt) : 0.0f;
    };

    // Sideways: grip by slip angle, never more than stops the sliding in this step.
    const WheelFrictionCurve& sideCurve = w.sidewaysFriction_;
    float slipAngle = std::atan2(vLat, std::fabs(vLong));
    float lateral = -sideCurve.Evaluate(slipAngle) * sideCurve.stiffness * load;
    float lateralCap = stoppingForce(side, vLat);
    lateral = std::clamp(lateral, -lateralCap, lateralCap);

    // Along: a rolling tyre passes on what motor and brake ask for up to its peak grip; past it the
    // tyre breaks loose, spins or locks, and grips by the curve of its slip until it rolls again.
    const WheelFrictionCurve& fwdCurve = w.forwardFriction_;
    float peak = fwdCurve.extremumValue * fwdCurve.stiffness * load;
    float brakeForce = w.brakeTorque_ / radius;
    float longCap = stoppingForce(forward, vLong);
    float holding = std::clamp(std::copysign(longCap, -vLong), -brakeForce, brakeForce);
    float demand = w.motorTorque_ / radius + holding;
    float longitudinal = 0;
    float forwardSlip = 0;
    if (!w.skidding_ && std::fabs(demand) <= peak) {
        longitudinal = demand;
        omega = vLong / radius;
        float grip = fwdCurve.stiffness * load > 0 ? demand / (fwdCurve.stiffness * load) : 0.0f;
        forwardSlip = fwdCurve.extremumValue > 0 ? -grip / fwdCurve.extremumValue * fwdCurve.extremumSlip : 0.0f;
    } else {
        if (!w.skidding_) omega = vLong / radius;
        w.skidding_ = true;
        float slip = (vLong - omega * radius) / speedRef;
        longitudinal = -fwdCurve.Evaluate(slip) * fwdCurve.stiffness * load;
        // A locked wheel slides the car to a stop, not backwards.
        if (longitudinal * vLong < 0) longitudinal = std::clamp(longitudinal, -longCap, longCap);
        spinFreely(-longitudinal * radius);
        forwardSlip = (vLong - omega * radius) / speedRef;
        if (std::fabs(forwardSlip) < fwdCurve.extremumSlip && std::fabs(demand) <= peak) w.skidding_ = false;
    }

    // Both directions share one grip budget.
    float budget = std::max(peak, sideCurve.extremumValue * sideCurve.stiffness * load);
    float total = std::sqrt(longitudinal * longitudinal + lateral * lateral);
    if (total > budget && total > 0) {
        longitudinal *= budget / total;
        lateral *= budget / total;
    }

    keepSpin();

    WheelHit& hit = w.hit_;
    hit.point = point;
    hit.normal = normal;
    hit.forwardDir = forward;
    hit.sidewaysDir = side;
    hit.force = load;
    hit.forwardSlip = forwardSlip;
    hit.sidewaysSlip = slipAngle;
    hit.collider = ray.hit.collider;

    if (!drives) return;
    Vector3 force = up * load + forward * longitudinal + side * lateral;
    rb->applyForce(ToBt(force), ToBt(at - body->worldCenterOfMass()));
    if (groundBody && !groundBody->isKinematic() && groundBody->registered_) {
        groundBody->body_->applyForce(ToBt(-force), ToBt(point - groundBody->worldCenterOfMass()));
        groundBody->body_->activate(true);
    }
}

}  // namespace engine
