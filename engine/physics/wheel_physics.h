#pragma once
// The raycast suspension and tyre model behind WheelCollider, run for every wheel before the
// Bullet step. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class Collider;
class WheelCollider;

class WheelPhysics {
public:
    // Shares each body's mass among its wheels so that together they carry it with the body level:
    // the shares sum to the mass and balance about the centre of mass.
    static void UpdateSprungMasses(const std::vector<Collider*>& wheels);
    // Casts the wheel's ray, works out suspension and tyre forces and applies them to its body.
    static void Step(WheelCollider& wheel, btCollisionWorld& world, float dt);
};

}  // namespace engine
