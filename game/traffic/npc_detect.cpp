/*
 * Keeps a running count of foreign "NPC" colliders by pairing trigger enters with exits, both
 * filtered through Counts.
 */
#include "game/traffic/npc_detect.h"

#include "engine/physics/collider.h"

ENGINE_REGISTER_COMPONENT(NPCDetect, "NPCDetect", engine::Component)

bool NPCDetect::Counts(const engine::Collider* other) const {
    if (!other || other->gameObject()->layer() != engine::Layers::NameToLayer("NPC")) return false;
    return !other->transform()->IsChildOf(transform()->root());
}

void NPCDetect::OnTriggerEnter(engine::Collider* other) {
    if (Counts(other)) ++hasNpc;
}

void NPCDetect::OnTriggerExit(engine::Collider* other) {
    // After OnDisable zeroes the count, an exit may have no counted enter; the guard holds it at
    // 0.
    if (Counts(other) && hasNpc > 0) --hasNpc;
}

void NPCDetect::VisitFields(engine::FieldVisitor& v) { v.Field("hasNpc", hasNpc); }
