#pragma once
// Base of the shapes that take part in physics. A collider on an object with a Rigidbody, or on a
// child of one (without a body of its own), moves with that body; the body's solid colliders form
// one compound shape. Colliders without a body are static; moving their transform moves them.
// Triggers report overlaps instead of pushing. Shapes follow the transform's lossy scale.

#include <memory>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/quaternion.h"
#include "engine/physics/physic_material.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;
class ContactTracker;
class WheelPhysics;

class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    PhysicMaterial material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    // The body this collider moves with; null for static colliders and while inactive.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; zero extents at the object when it has none.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    // The shape in the collider's own frame with the centre offset left out (the world places it),
    // already scaled; null when the parameters make no shape (reported by the subclass).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const = 0;
    // Offset of the shape in the object's local (scaled) space.
    virtual Vector3 ShapeCenter() const { return Vector3::Zero(); }
    // A wheel has no shape of its own: it casts rays.
    virtual bool HasShape() const { return true; }
    // A parameter changed: the shape is made again and overlaps are worked out anew.
    void ShapeChanged();
    bool wheel_ = false;  // stepped by the world as a WheelCollider

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class WheelPhysics;
    bool isTrigger_ = false;
    PhysicMaterial material_;

    // Physics world bookkeeping.
    bool registered_ = false;
    std::size_t registryIndex_ = 0;
    Rigidbody* body_ = nullptr;  // attached body while registered
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // standalone colliders and triggers
    unsigned long syncedChange_ = 0;
    Vector3 shapeScale_{1, 1, 1};
};

}  // namespace engine
