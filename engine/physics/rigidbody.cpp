/*
 * Keeps one Bullet rigid body in step with a component's settings and turns the component's
 * velocity, force and pose calls into Bullet calls. Setters store their value in a member, then
 * push it through ApplyFlags, or through ApplyMassProperties, which ends in ApplyFlags. The Bullet
 * body sits at the centre of mass while callers deal in the object's origin, so pose code converts
 * with centerOfMass_. Until the body is registered with the physics world, pose queries read the
 * transform and forces are dropped.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody, "Rigidbody", Component, ENGINE_METHOD(Rigidbody, Sleep),
                          ENGINE_METHOD(Rigidbody, WakeUp), ENGINE_METHOD(Rigidbody, ResetCenterOfMass))

Rigidbody::Rigidbody() {
    compound_ = std::make_unique<btCompoundShape>();
    // The null motion state means poses are read from and written to the Bullet body directly. The
    // shared empty shape stands in because there are no solid colliders yet.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, PhysicsWorld::EmptyBodyShape(), btVector3(1, 1, 1) * 0.1f * mass_);
    body_ = std::make_unique<btRigidBody>(info);
    // The user pointer is untyped; the index tells what it points to.
    body_->setUserIndex(static_cast<int>(PhysicsObjectKind::Body));
    body_->setUserPointer(this);
    // Bullet's own thresholds would stop a slowly rolling car.
    body_->setSleepingThresholds(0.05f, 0.05f);
    ApplyFlags();
}

Rigidbody::~Rigidbody() {
    // Current, unlike Get, does not make a new world when the old one has already been dropped
    // during shutdown.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(this);
}

void Rigidbody::ApplyMassProperties() {
    btVector3 inertia(0, 0, 0);
    // Bullet treats zero mass as immovable, so no force or contact can push a kinematic body.
    // mass_ keeps its value for when the body turns dynamic again.
    if (isKinematic_) {
        body_->setMassProps(0, inertia);
    } else {
        // Without solids there is no shape to derive inertia from, so each axis gets a tenth of
        // the mass: mass 2 gives 0.2. A zero inertia would make Bullet ignore torque.
        if (solids_.empty())
            inertia = btVector3(1, 1, 1) * 0.1f * mass_;
        else
            compound_->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
    }
    // setMassProps changes only the local inertia; this refreshes the world-space tensor.
    // ApplyFlags has to come last, because setMassProps marks a zero-mass body static and that
    // flag must be cleared again.
    body_->updateInertiaTensor();
    ApplyFlags();
}

void Rigidbody::ApplyFlags() {
    int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    int state = body_->getActivationState();
    // Only forceActivationState can leave DISABLE_DEACTIVATION; setActivationState ignores the
    // request. Other states are left alone, so changing drag does not wake a sleeping body.
    if (isKinematic_ && state != DISABLE_DEACTIVATION)
        body_->forceActivationState(DISABLE_DEACTIVATION);
    else if (!isKinematic_ && state == DISABLE_DEACTIVATION)
        body_->forceActivationState(ACTIVE_TAG);
    // Bullet multiplies velocity by (1 - damping)^dt each step, so this mapping gives exp(-drag *
    // dt) and keeps damping below 1 for moderate drag. Drag 1 becomes damping 0.632, and a 0.02 s
    // step keeps about 98% of the velocity.
    body_->setDamping(1 - std::exp(-drag_), 1 - std::exp(-angularDrag_));
    body_->setFlags(useGravity_ ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    auto free = [this](int flag) { return (constraints_ & flag) ? 0.0f : 1.0f; };
    body_->setLinearFactor({free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                            free(RigidbodyConstraints::FreezePositionZ)});
    body_->setAngularFactor({free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                             free(RigidbodyConstraints::FreezeRotationZ)});
}

// position() is the inverse. With the centre of mass at (0, 0.5, 0) and no rotation, object
// position (1, 2, 3) puts the Bullet body at (1, 2.5, 3).
void Rigidbody::SetBodyPose(Vector3 p, Quaternion q) {
    q = q.Normalized();
    body_->setWorldTransform(ToBt(p + q * centerOfMass_, q));
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too. A refused value leaves the old mass in
    // place.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error("Rigidbody '" + name() + "': mass must be above 0, not " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    ApplyMassProperties();
    if (registered_ && !isKinematic_) body_->activate(true);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    ApplyFlags();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    ApplyFlags();
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    ApplyFlags();
    PhysicsWorld* w = PhysicsWorld::Current();
    // The flag only stops the world from handing out its gravity; the body goes on applying the
    // gravity it already holds, so that is replaced here as well.
    body_->setGravity(use && w ? w->bullet().getGravity() : btVector3(0, 0, 0));
    if (registered_ && !isKinematic_) body_->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (kinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Mass and flags must match the new kind before the world rebuilds the body, since Bullet
    // sorts bodies by these flags when they are added.
    ApplyMassProperties();
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RebuildBody(this);
}

void Rigidbody::SetConstraints(int flags) {
    // Drops unknown bits: 3 becomes 2, FreezePositionX alone.
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    ApplyFlags();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 v) {
    if (isKinematic_) return;
    body_->setLinearVelocity(ToBt(v));
    if (registered_ && v.SqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (isKinematic_) return;
    // Shortens the vector but keeps its axis: 10 rad/s about y with a limit of 7 becomes 7 about
    // y.
    if (w.SqrMagnitude() > maxAngularVelocity_ * maxAngularVelocity_) w = w.Normalized() * maxAngularVelocity_;
    body_->setAngularVelocity(ToBt(w));
    if (registered_ && w.SqrMagnitude() > 0) body_->activate(true);
}

void Rigidbody::SetMaxAngularVelocity(float w) { maxAngularVelocity_ = std::max(0.0f, w); }

void Rigidbody::SetCenterOfMass(Vector3 local) {
    automaticCenterOfMass_ = false;
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->SetCenterOfMass(this, local);
    else
        centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() {
    automaticCenterOfMass_ = true;
    PhysicsWorld* w = PhysicsWorld::Current();
    // The automatic centre is worked out only for a registered body; otherwise it falls back to
    // the object's origin.
    if (w && registered_)
        w->SetCenterOfMass(this, PhysicsWorld::AutomaticCenterOfMass(this));
    else
        centerOfMass_ = {};
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (registered_) return FromBt(body_->getWorldTransform().getOrigin());
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

Vector3 Rigidbody::position() const {
    if (!registered_) return transform()->position();
    const btTransform& t = body_->getWorldTransform();
    Quaternion q = FromBt(t.getRotation());
    return FromBt(t.getOrigin()) - q * centerOfMass_;
}

Quaternion Rigidbody::rotation() const {
    if (!registered_) return transform()->rotation();
    return FromBt(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(Vector3 p) { transform()->SetPosition(p); }
void Rigidbody::SetRotation(Quaternion q) { transform()->SetRotation(q); }

// Only records the target; the body does not move yet. Position and rotation have separate flags,
// so either can be requested alone, and a later call replaces an unused earlier one.
void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q.Normalized();
    hasMoveRotation_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!registered_ || isKinematic_) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        // Bullet divides by mass, so multiplying first cancels it: acceleration 3 on mass 2 is
        // force 6, which still gains 3 units of speed per second.
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
    }
    if (force.SqrMagnitude() > 0) body_->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!registered_ || isKinematic_) return;
    btVector3 t = ToBt(torque);
    auto worldInertia = [this](const btVector3& v) {
        // Inertia times v in world axes: rotate in, scale by the principal moments, rotate out.
        const btMatrix3x3& r = body_->getWorldTransform().getBasis();
        btVector3 local = r.transpose() * v;
        // Bullet stores inverse moments, so dividing restores the inertia: inverse 0.5 and
        // component 3 give 6. An axis with inverse 0 cannot be turned and yields 0 instead of a
        // division by zero.
        btVector3 inv = body_->getInvInertiaDiagLocal();
        btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                         inv.z() > 0 ? local.z() / inv.z() : 0);
        return r * scaled;
    };
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Acceleration: body_->applyTorque(worldInertia(t)); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body_->applyTorqueImpulse(worldInertia(t)); break;
    }
    if (torque.SqrMagnitude() > 0) body_->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) { AddTorque(rotation() * localTorque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!registered_ || isKinematic_) return;
    btVector3 f = ToBt(force);
    // Bullet wants the arm from the centre of mass in world axes, which is the body's own origin
    // here. A force through that point causes no spin.
    btVector3 arm = ToBt(worldPoint) - body_->getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force: body_->applyForce(f, arm); break;
        case ForceMode::Acceleration: body_->applyForce(f * mass_, arm); break;
        case ForceMode::Impulse: body_->applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, arm); break;
    }
    if (force.SqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    btVector3 arm = ToBt(worldPoint) - ToBt(worldCenterOfMass());
    // Linear velocity plus spin cross arm, with the arm in world axes despite Bullet's name. Spin
    // (0, 2, 0) and arm (3, 0, 0) add (0, 0, -6).
    return FromBt(body_->getVelocityInLocalPoint(arm));
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    // Velocities are cleared first, since Bullet keeps them through sleep and the body would
    // resume its motion on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!isKinematic_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::VisitFields(FieldVisitor& v) {
    v.Field("mass", mass_);
    v.Field("drag", drag_);
    v.Field("angularDrag", angularDrag_);
    v.Field("useGravity", useGravity_);
    v.Field("isKinematic", isKinematic_);
    v.Field("constraints", constraints_);
    v.Field("maxAngularVelocity", maxAngularVelocity_);
    // Loaded values go straight into the members, past the setters' checks, so zero, negative and
    // NaN masses are caught here before ApplyMassProperties hands everything to Bullet.
    if (!(mass_ > 0)) {
        Log::Error("Rigidbody '" + name() + "': mass must be above 0; using 1");
        mass_ = 1;
    }
    ApplyMassProperties();
}

}  // namespace engine
