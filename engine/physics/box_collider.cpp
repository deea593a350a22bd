/*
 * Keeps a box's centre and size and builds a Bullet box from them; a setter stores the new value
 * first and then has the base class rebuild the shape.
 */
#include "engine/physics/box_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider, "BoxCollider", Collider)

void BoxCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    // Flat boxes (ground plates) are common; a sliver of thickness keeps them solid.
    auto half = [](float size, float s) { return std::max(std::fabs(size * s) * 0.5f, 1e-3f); };
    // btBoxShape takes half extents: a size of 3 at scale -2 gives 3, a size of 0 gives 0.001.
    return std::make_unique<btBoxShape>(btVector3(half(size_.x, scale.x), half(size_.y, scale.y), half(size_.z, scale.z)));
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("center", center_);
    v.Field("size", size_);
}

}  // namespace engine
