/*
 * Ties a collider's place in the physics world to its life: enabling adds it, disabling removes
 * it, and a changed trigger flag or material has it rebuilt. The removal and rebuild paths ask for
 * the current world and do nothing when there is none.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Collider, "Collider", Component)

Collider::Collider() = default;

// The derived part is already destroyed here and CreateShape is pure virtual in this class, so
// nothing reached from this point may call it.
Collider::~Collider() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(this, PhysicsWorld::Removal::Silent);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    // An unchanged value returns early, which spares a rebuild and the overlaps being worked out
    // anew.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    if (material == material_) return;
    material_ = material;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RebuildCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const { return registered_ ? body_ : nullptr; }

Bounds Collider::bounds() const {
    if (!shape_) return Bounds(transform()->position(), Vector3::Zero());
    btVector3 lo, hi;
    shape_->getAabb(PhysicsWorld::ColliderPose(this), lo, hi);
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

void Collider::VisitFields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger_);
    v.Record("material", material_);
}

}  // namespace engine
