#pragma once
// Where a ray or swept shape met a collider.

#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the collider's body; null for static colliders
    Handle<Transform> transform;  // the body's transform, else the collider's
};

}  // namespace engine
