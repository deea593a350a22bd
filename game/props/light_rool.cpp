/*
 * Advances a texture offset by speed times frame time and writes it to the renderer's material.
 */
#include "game/props/light_rool.h"

#include <cmath>

#include "engine/render/renderer.h"

ENGINE_REGISTER_COMPONENT(LightRool, "LightRool", engine::Component)

void LightRool::Update() {
    float next = value + speed * engine::Time::deltaTime();
    // Restarts at 0 and drops the excess: 0.98 + 0.03 becomes 0, not 0.01. The absolute value
    // covers negative speeds too.
    value = std::abs(next) > 1 ? 0 : next;
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetTextureOffset("_MainTex", {0, value});
}

void LightRool::VisitFields(engine::FieldVisitor& v) {
    v.Field("value", value);
    v.Field("speed", speed);
}
