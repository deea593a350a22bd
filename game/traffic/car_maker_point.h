#pragma once
// A spawn point on a road: when the chase camera's trigger sphere reaches it while nothing else
// stands in its trigger, it asks the traffic manager for a car.

#include <vector>

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"

namespace engine {
class Collider;
class SplineControlPoint;
}  // namespace engine

class CarMakerPoint : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(CarMakerPoint)
public:
    engine::Vector3 forwd;
    engine::Handle<engine::SplineControlPoint> target;
    int bodys = 0;  // colliders inside the trigger, each counted once
    bool iscanmake = true;

    // Counts the colliders of a car placed here at once, before the physics step reports them,
    // so nothing else is made on top of it in between.
    void Reserve(engine::GameObject* car);
    bool IsOccupied();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    struct Occupant {
        engine::Handle<engine::Collider> collider;
        bool reported = false;  // the physics step has seen it inside
        double reservedAt = 0;
    };
    void Forget(const engine::Collider* c);
    // Drops colliders that went away without an exit, and reservations the physics never confirmed.
    void Prune();
    std::vector<Occupant> inside_;
};
