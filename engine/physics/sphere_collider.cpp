/*
 * Feeds a centre and radius to Bullet as a sphere shape, calling ShapeChanged after a stored
 * change.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider, "SphereCollider", Collider)

void SphereCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    // Written as !(r >= 0) so that NaN, which fails every comparison, is refused too.
    if (!(r >= 0) || !std::isfinite(r)) {
        Log::Error("SphereCollider '" + name() + "': radius must be 0 or more, not " + std::to_string(r));
        return;
    }
    if (r == radius_) return;
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    // Mirrored axes count by size: scale (-3, 1, 2) with radius 0.5 gives 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("center", center_);
    v.Field("radius", radius_);
}

}  // namespace engine
