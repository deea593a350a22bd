/*
 * Puts the body to sleep at start, then handles two separate effects of a contact: scheduling
 * removal and releasing a kinematic body.
 */
#include "game/props/item_body.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

ENGINE_REGISTER_COMPONENT(ItemBody, "ItemBody", engine::Component)

void ItemBody::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->Sleep();
    else
        engine::Log::Error("ItemBody on \"" + name() + "\": no rigid body");
}

void ItemBody::OnCollisionEnter(const engine::Collision& collision) {
    // Contact with something that has no rigid body starts no countdown; ishit keeps further hits
    // from scheduling the removal again.
    if (collision.rigidbody && !ishit) {
        ishit = true;
        engine::Destroy(gameObject(), kLifeAfterHit);
    }
    auto* body = GetComponent<engine::Rigidbody>();
    if (body && body->isKinematic()) body->SetIsKinematic(false);
}

void ItemBody::VisitFields(engine::FieldVisitor& v) { v.Field("ishit", ishit); }
