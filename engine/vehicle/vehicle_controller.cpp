/*
 * Drives a car from motor, steer, brake and handbrake inputs. Setters only store checked values;
 * each FixedUpdate turns them into steering angles and wheel torques, then adds anti-roll forces,
 * downforce and skid particles. Motor input against the direction of travel becomes motorBrake_,
 * which brakeInput() merges with the brake pedal. The Rigidbody's centre of mass follows a marker
 * while that option is on, and disabling the component clears the wheels' torques.
 */
#include "engine/vehicle/vehicle_controller.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"

ENGINE_REGISTER_COMPONENT(engine::VehicleController, "VehicleController", engine::Component,
                          ENGINE_METHOD(engine::VehicleController, StartEngine),
                          ENGINE_METHOD(engine::VehicleController, StopEngine))

namespace engine {

namespace {
// Tilt below this (in g) counts as a level device.
constexpr float kTiltDeadZone = 0.05f;
// The motor fades out over this many m/s below the speed limits, so the car settles at them.
constexpr float kLimitFade = 2.0f;
// Share of a tyre's peak grip that traction control lets the motor ask for.
constexpr float kGripShare = 0.9f;
// What traction control leaves of the torque of a wheel that spins.
constexpr float kSpinTorqueShare = 0.3f;
// Slower than this (m/s) counts as standing.
constexpr float kStandstill = 0.05f;
// Below this ground speed (m/s) a wheel shows no skid.
constexpr float kSkidMinSpeed = 1.0f;
// The centre of mass is moved only when the marker is this far (m) from it.
constexpr float kComTolerance = 1e-4f;
}  // namespace

// Infinities and NaN are stopped here because clamping does not reliably remove a NaN, which would
// then spread into steering and torques.
bool VehicleController::Valid(float v, const char* what) {
    if (std::isfinite(v)) return true;
    Log::Error(Format("VehicleController: {0} must be a number; kept the last value", what));
    return false;
}

void VehicleController::SetMotorInput(float v) {
    if (Valid(v, "motorInput")) motorInput_ = Mathf::Clamp(v, -1.0f, 1.0f);
}
void VehicleController::SetTargetSteer(float v) {
    if (Valid(v, "targetSteer")) targetSteer_ = Mathf::Clamp(v, -1.0f, 1.0f);
}
// This takes effect at once, but FixedUpdate then moves the value towards targetSteer_, so it
// lasts only if the target is set as well.
void VehicleController::SetSteerInput(float v) {
    if (Valid(v, "steerInput")) steerInput_ = Mathf::Clamp(v, -1.0f, 1.0f);
}
void VehicleController::SetBrakeInput(float v) {
    if (Valid(v, "brakeInput")) brakeInput_ = Mathf::Clamp01(v);
}
void VehicleController::SetHandbrakeInput(float v) {
    if (Valid(v, "handbrakeInput")) handbrakeInput_ = Mathf::Clamp01(v);
}
// The larger of the two counts, not their sum, so the result stays within 0..1.
float VehicleController::brakeInput() const { return std::fmax(brakeInput_, motorBrake_); }

// Turning this off leaves the centre of mass where it was last put.
void VehicleController::SetAutomaticCenterOfMass(bool on) {
    automaticCenterOfMass_ = on;
    if (on)
        if (Rigidbody* body = rigid()) FollowCenterOfMassMarker(body);
}

Rigidbody* VehicleController::rigid() const {
    // The lookup repeats while the handle is empty, so a Rigidbody added later is still found.
    if (!rigid_) rigid_ = Handle<Rigidbody>(GetComponent<Rigidbody>());
    return rigid_.Get();
}

float VehicleController::speed() const {
    Rigidbody* body = rigid();
    return body ? body->velocity().Magnitude() : 0.0f;
}

// The sign matters to the pedal logic: negative means rolling backwards.
float VehicleController::forwardSpeed() const {
    Rigidbody* body = rigid();
    return body ? Vector3::Dot(body->velocity(), transform()->forward()) : 0.0f;
}

std::vector<ParticleSystem*> VehicleController::skidParticleSystems() const {
    std::vector<ParticleSystem*> out;
    for (const VehicleWheel& w : wheels)
        if (ParticleSystem* p = w.skidParticles.Get()) out.push_back(p);
    return out;
}

void VehicleController::Awake() {
    // A marker that is already set wins over a child named "COM".
    if (!centerOfMassMarker)
        if (Transform* com = transform()->Find("COM")) centerOfMassMarker = Handle<Transform>(com);
    if (!rigid()) Log::Error(Format("VehicleController on '{0}': no Rigidbody on the object; the car will not drive", name()));
    for (std::size_t i = 0; i < wheels.size(); ++i)
        if (!wheels[i].collider) Log::Error(Format("VehicleController on '{0}': wheel {1} has no WheelCollider", name(), i));
}

void VehicleController::OnEnable() {
    if (Rigidbody* body = rigid(); body && automaticCenterOfMass_) FollowCenterOfMassMarker(body);
}

void VehicleController::OnDisable() { ReleaseWheels(); }

// The colliders would otherwise keep the last torques they were given, since FixedUpdate no longer
// overwrites them.
void VehicleController::ReleaseWheels() {
    motorBrake_ = 0;
    for (VehicleWheel& w : wheels)
        if (WheelCollider* c = w.collider.Get()) {
            c->SetMotorTorque(0);
            c->SetBrakeTorque(0);
        }
    for (ParticleSystem* p : skidParticleSystems())
        if (p->isPlaying()) p->Stop();
}

void VehicleController::FollowCenterOfMassMarker(Rigidbody* body) {
    Transform* marker = centerOfMassMarker.Get();
    if (!marker) {
        // This runs every physics step, so the reset is made only when a centre was set by hand.
        if (!body->automaticCenterOfMass()) body->ResetCenterOfMass();
        return;
    }
    // Body space is along the body's axes and unscaled.
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (marker->position() - transform()->position());
    // A body still computing its own centre gets an explicit one even if the two coincide now.
    // Otherwise the tolerance spares it a write on every step.
    if ((local - body->centerOfMass()).SqrMagnitude() > kComTolerance * kComTolerance || body->automaticCenterOfMass())
        body->SetCenterOfMass(local);
}

void VehicleController::FixedUpdate() {
    Rigidbody* body = rigid();
    if (!body) return;
    float dt = Time::fixedDeltaTime();

    if (automaticCenterOfMass_) FollowCenterOfMassMarker(body);

    if (useAccelerometerForSteer_) {
        float tilt = Input::acceleration().x;
        if (std::fabs(tilt) > kTiltDeadZone) targetSteer_ = Mathf::Clamp(tilt, -1.0f, 1.0f);
    }
    // steerSpeed is in input units per second, so going from straight to full lock takes 1 /
    // steerSpeed seconds.
    steerInput_ = Mathf::MoveTowards(steerInput_, targetSteer_, steerSpeed * dt);

    float v = forwardSpeed();
    // The lock narrows with speed in either direction: with angles of 30 and 10 and a limit of 40
    // m/s, driving at 20 m/s allows 20. A limit of 0 or less avoids the division and uses the
    // high-speed angle throughout.
    float steerFade = highSpeedSteerSpeed > 0 ? Mathf::Clamp01(std::fabs(v) / highSpeedSteerSpeed) : 1.0f;
    currentSteerAngle_ = steerInput_ * Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle, steerFade);

    // Against the travel the motor input brakes; near a standstill it drives that way. With the
    // engine off it can only brake.
    float drive = 0;
    motorBrake_ = 0;
    // With the engine running, the car may still roll at up to reverseEngageSpeed when the drive
    // takes over. With it off, braking carries on almost to a stop.
    float engage = engineRunning_ ? reverseEngageSpeed : kStandstill;
    if (motorInput_ > 0) {
        if (v < -engage) motorBrake_ = motorInput_;
        else drive = motorInput_;
    } else if (motorInput_ < 0) {
        if (v > engage) motorBrake_ = -motorInput_;
        else drive = motorInput_;
    }
    // With a top speed of 50 the drive is full up to 48, half at 49 and gone from 50 on. In
    // reverse v is negative, so the next line adds it to the limit.
    if (drive > 0) drive *= Mathf::Clamp01((topSpeed - v) / kLimitFade);
    if (drive < 0) drive *= Mathf::Clamp01((maxReverseSpeed + v) / kLimitFade);
    if (!engineRunning_) drive = 0;
    reversing_ = engineRunning_ && motorInput_ < 0 && motorBrake_ == 0;

    // motorTorque is for the whole car and is shared out. A driven wheel without a collider is not
    // counted, so the others take its share.
    int driven = 0;
    for (const VehicleWheel& w : wheels)
        if (w.driven && w.collider) ++driven;
    float wheelDrive = driven > 0 ? drive * motorTorque / static_cast<float>(driven) : 0.0f;
    float brake = brakeInput() * brakeTorque;
    float handbrake = handbrakeInput_ * handbrakeTorque;

    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c) continue;
        c->SetSteerAngle(w.steered ? currentSteerAngle_ : 0.0f);
        float torque = w.driven ? wheelDrive : 0.0f;
        if (tractionControl && torque != 0) {
            // Ask no more than the tyre can put down; one that spins anyway pushes less and
            // keeps spinning, so it gets less still until it grips again.
            WheelHit hit;
            if (c->GetGroundHit(hit)) {
                WheelFrictionCurve f = c->forwardFriction();
                // Load times friction times radius gives the torque the tyre can hold: 3000 N at a
                // friction of 1.2 and a radius of 0.36 m is 1296, of which 0.9 leaves about 1166.
                float grip = kGripShare * hit.force * f.extremumValue * f.stiffness * c->radius();
                torque = Mathf::Clamp(torque, -grip, grip);
                // Slip opposite in sign to the torque is taken as wheelspin, so slip in the
                // torque's own direction does not cut it.
                if (hit.forwardSlip * torque < 0 && std::fabs(hit.forwardSlip) > f.extremumSlip) torque *= kSpinTorqueShare;
            }
        }
        c->SetMotorTorque(torque);
        // The handbrake reaches only wheels not marked front, and there the stronger of the two
        // brakes applies.
        c->SetBrakeTorque(w.front ? brake : std::fmax(brake, handbrake));
    }

    ApplyAntiRoll(body, true);
    ApplyAntiRoll(body, false);
    if (downforce > 0) {
        bool grounded = false;
        for (const VehicleWheel& w : wheels)
            if (w.collider && w.collider->isGrounded()) grounded = true;
        // The push is along the car's own down axis and grows with the square of forward speed: a
        // downforce of 2 at 30 m/s gives 1800.
        if (grounded) body->AddForce(transform()->up() * (-downforce * v * v));
    }
    UpdateSkids();
}

// Presses the less compressed side down and lifts the other in proportion to their difference in
// travel, which resists leaning in bends.
void VehicleController::ApplyAntiRoll(Rigidbody* body, bool frontAxle) {
    if (antiRoll <= 0) return;
    // The axle's outermost wheels on each side form its bar.
    WheelCollider* left = nullptr;
    WheelCollider* right = nullptr;
    float leftX = 0, rightX = 0;
    for (const VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c || w.front != frontAxle) continue;
        float x = transform()->InverseTransformPoint(c->transform()->position()).x;
        // Both searches start at 0, so a wheel on the centre line joins neither side, and an axle
        // without a wheel on each side gets no bar.
        if (x < leftX) left = c, leftX = x;
        if (x > rightX) right = c, rightX = x;
    }
    if (!left || !right) return;
    // Travel 0 is fully compressed, 1 fully extended (or in the air).
    auto travel = [](WheelCollider* c) {
        WheelHit hit;
        if (!c->GetGroundHit(hit) || c->suspensionDistance() <= 0) return 1.0f;
        Vector3 top = c->transform()->TransformPoint(c->center());
        // A contact 0.51 below the top with a radius of 0.36 is extended by 0.15, which is 0.5 of
        // a 0.3 travel.
        float extension = Vector3::Dot(top - hit.point, c->transform()->up()) - c->radius();
        return Mathf::Clamp01(extension / c->suspensionDistance());
    };
    // Leaning left with travels of 0.3 and 0.7 and antiRoll 5000 gives -2000: the left side is
    // pushed up by 2000 and the right side down by as much. A wheel in the air passes on no force.
    float force = (travel(left) - travel(right)) * antiRoll;
    Vector3 up = transform()->up();
    if (left->isGrounded()) body->AddForceAtPosition(up * -force, left->transform()->position());
    if (right->isGrounded()) body->AddForceAtPosition(up * force, right->transform()->position());
}

// Relies on FixedUpdate having returned early without a Rigidbody, as rigid() is used unchecked.
// Play and Stop are called only when the state changes, so a running effect is not restarted each
// step.
void VehicleController::UpdateSkids() {
    for (VehicleWheel& w : wheels) {
        ParticleSystem* p = w.skidParticles.Get();
        WheelCollider* c = w.collider.Get();
        if (!p || !c) continue;
        WheelHit hit;
        // Slip angles of a crawling tyre are large and mean nothing.
        bool skid = c->GetGroundHit(hit) && rigid()->GetPointVelocity(hit.point).Magnitude() > kSkidMinSpeed &&
                    (std::fabs(hit.sidewaysSlip) > skidSidewaysSlip || std::fabs(hit.forwardSlip) > skidForwardSlip);
        if (skid && !p->isPlaying()) p->Play();
        else if (!skid && p->isPlaying()) p->Stop();
    }
}

// Pedal and steering inputs are not visited, so only the set-up and the engine's running state
// pass through here.
void VehicleController::VisitFields(FieldVisitor& v) {
    v.Records("wheels", wheels);
    v.Field("maxSteerAngle", maxSteerAngle);
    v.Field("highSpeedSteerAngle", highSpeedSteerAngle);
    v.Field("highSpeedSteerSpeed", highSpeedSteerSpeed);
    v.Field("steerSpeed", steerSpeed);
    v.Field("motorTorque", motorTorque);
    v.Field("brakeTorque", brakeTorque);
    v.Field("handbrakeTorque", handbrakeTorque);
    v.Field("topSpeed", topSpeed);
    v.Field("maxReverseSpeed", maxReverseSpeed);
    v.Field("reverseEngageSpeed", reverseEngageSpeed);
    v.Field("antiRoll", antiRoll);
    v.Field("downforce", downforce);
    v.Field("tractionControl", tractionControl);
    v.Field("skidSidewaysSlip", skidSidewaysSlip);
    v.Field("skidForwardSlip", skidForwardSlip);
    v.Field("centerOfMassMarker", centerOfMassMarker);
    v.Field("useAccelerometerForSteer", useAccelerometerForSteer_);
    v.Field("automaticCenterOfMass", automaticCenterOfMass_);
    v.Field("engineRunning", engineRunning_);
}

}  // namespace engine
