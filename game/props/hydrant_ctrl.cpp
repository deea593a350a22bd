/*
 * Reacts to a collision by launching the hydrant's own body and starting its water, then schedules
 * both objects for destruction. The body's kinematic flag is the only record of whether the hit
 * has happened, so anything else that clears it also disables the reaction.
 */
#include "game/props/hydrant_ctrl.h"

#include "engine/physics/rigidbody.h"

ENGINE_REGISTER_COMPONENT(HydrantCtrl, "HydrantCtrl", engine::Component)

void HydrantCtrl::OnCollisionEnter(const engine::Collision&) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Log::Error("HydrantCtrl on \"" + name() + "\": no rigid body to launch");
        return;
    }
    // Only a standing hydrant reacts: once launched its body is dynamic.
    if (!body->isKinematic()) return;
    body->SetIsKinematic(false);
    body->SetVelocity({0, 15, 0});
    body->SetAngularVelocity({50, 50, 50});
    if (engine::ParticleSystem* water = par.Get()) {
        // Moved out from under the hydrant first, so the spray neither flies along with it nor
        // depends on its lifetime.
        water->transform()->SetParent(transform()->parent());
        water->Play();
        engine::Destroy(water->gameObject(), kLifeAfterHit);
    } else {
        engine::Log::Warning("HydrantCtrl on \"" + name() + "\": no water particle system");
    }
    engine::Destroy(gameObject(), kLifeAfterHit);
}

void HydrantCtrl::VisitFields(engine::FieldVisitor& v) { v.Field("par", par); }
