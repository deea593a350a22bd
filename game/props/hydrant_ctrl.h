#pragma once
// A street hydrant: the first hit knocks it into the air and leaves its water spraying where it
// stood; both are gone ten seconds later.

#include "engine/core/core.h"
#include "engine/physics/physics_listener.h"
#include "engine/render/particle_system.h"

class HydrantCtrl : public engine::Component, public engine::PhysicsListener {
    ENGINE_COMPONENT(HydrantCtrl)
public:
    static constexpr float kLifeAfterHit = 10;

    engine::Handle<engine::ParticleSystem> par;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void VisitFields(engine::FieldVisitor& v) override;
};
