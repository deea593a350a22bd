#pragma once
// A body moved by the physics step: gravity, forces, contacts. Its solid colliders (on its object
// and on children without a body of their own) make its shape. A dynamic body writes its pose to
// the transform after every step; moving the transform (any body) moves the body. A kinematic
// body is moved only by its transform or MovePosition/MoveRotation and pushes dynamic ones.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;
class ContactTracker;
class WheelPhysics;

enum class ForceMode {
    Force,           // newtons over the step, scaled by mass
    Acceleration,    // over the step, mass ignored
    Impulse,         // at once, scaled by mass
    VelocityChange,  // at once, mass ignored
};

// Flags for Rigidbody::SetConstraints.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 2;
    static constexpr int FreezePositionY = 4;
    static constexpr int FreezePositionZ = 8;
    static constexpr int FreezeRotationX = 16;
    static constexpr int FreezeRotationY = 32;
    static constexpr int FreezeRotationZ = 64;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // > 0
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float w);

    // Relative to the object's position, along its axes, unscaled. Setting it switches the
    // automatic centre (worked out from the colliders) off; ResetCenterOfMass switches it on.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
    Vector3 worldCenterOfMass() const;

    // The body's pose (the object's origin, not the centre of mass). Setting teleports it.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Moves the body to the pose at the next step; a kinematic body sweeps there and pushes what
    // is in its way.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class WheelPhysics;
    void ApplyMassProperties();
    void ApplyFlags();
    // Pose of the Bullet body (at the centre of mass) for a given object pose.
    void SetBodyPose(Vector3 p, Quaternion q);

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7;
    Vector3 centerOfMass_;
    bool automaticCenterOfMass_ = true;

    // Physics world bookkeeping.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> solids_;  // compound children in order
    bool registered_ = false;
    std::size_t registryIndex_ = 0;
    unsigned long syncedChange_ = 0;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    Vector3 preStepVelocity_, preStepAngularVelocity_;
};

}  // namespace engine
