/*
 * Builds a Bullet capsule from a radius, a whole height and an axis. The setters raise negative
 * lengths to zero and refuse an unknown axis before they ask for a rebuild. VisitFields hands the
 * fields to the visitor without those checks, so CreateShape applies limits of its own.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider, "CapsuleCollider", Collider)

void CapsuleCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider '" + name() + "': direction must be 0 (x), 1 (y) or 2 (z), not " +
                   std::to_string(axis));
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    int axis = std::clamp(direction_, 0, 2);
    // The radius follows the larger scale across the axis. Along y, radius 0.5 and height 2 at
    // scale (1, 3, 2) give r = 1 and straight = 6 - 2 = 4; at scale (4, 1, 1) r is 2 and straight
    // stops at 0, which leaves a sphere.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(radius_ * across, 1e-4f);
    // The given height counts the caps; Bullet's counts only the straight part.
    float straight = std::max(height_ * s[axis] - 2 * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
    return std::make_unique<btCapsuleShape>(r, straight);
}

void CapsuleCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("center", center_);
    v.Field("radius", radius_);
    v.Field("height", height_);
    v.Field("direction", direction_);
}

}  // namespace engine
