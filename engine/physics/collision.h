#pragma once
// What a contact callback is told: the other side, how fast the two met and where they touch.
// Seen from the receiving side: 'collider' is the other collider, normals point from the other
// collider towards this one, and relativeVelocity is the other's velocity minus this one's.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;  // negative while the shapes overlap
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

struct Collision {
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;    // the other side's body; null for static colliders
    Handle<GameObject> gameObject;  // the other collider's object
    Handle<Transform> transform;    // the other body's transform, else the other collider's
    Vector3 relativeVelocity;       // measured before the step resolved the contact
    Vector3 impulse;                // total impulse that resolved the contact in this step
    std::vector<ContactPoint> contacts;  // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact at 'index'; a default contact with a logged error when out of range.
    ContactPoint GetContact(int index) const;
};

}  // namespace engine
