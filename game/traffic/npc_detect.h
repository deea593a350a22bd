#pragma once
// Counts the traffic cars (colliders of layer "NPC") inside the trigger on its object; the car it
// belongs to does not count itself.

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"

class NPCDetect : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(NPCDetect)
public:
    int hasNpc = 0;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDisable() override { hasNpc = 0; }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool Counts(const engine::Collider* other) const;
};
