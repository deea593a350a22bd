#pragma once
// A street prop that sleeps until something touches it, then falls free; a hit by another body
// also removes it ten seconds later.

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"

class ItemBody : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(ItemBody)
public:
    static constexpr float kLifeAfterHit = 10;

    bool ishit = false;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void VisitFields(engine::FieldVisitor& v) override;
};
