/*
 * Copies its target's x and z each frame at a fixed height, and stays put without a target.
 */
#include "game/hud/circle_effect.h"

ENGINE_REGISTER_COMPONENT(CircleEffect, "CircleEffect", engine::Component)

void CircleEffect::Update() {
    if (!target) return;
    engine::Vector3 at = target->position();
    point = {at.x, kHeight, at.z};
    transform()->SetPosition(point);
}

void CircleEffect::VisitFields(engine::FieldVisitor& v) { v.Field("target", target); }
