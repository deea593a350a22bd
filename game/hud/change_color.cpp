/*
 * Drives three separate effects on one car body: a timed white flash, lasting damage and a run of
 * blinks. The flash and the damage tint are material parameters, the damaged shape is a mesh swap,
 * and blinking switches the renderer on and off. Flash and blinks advance through delayed calls by
 * method name, and each restart cancels its own pending calls first.
 */
#include "game/hud/change_color.h"

#include <cmath>
#include <string>

#include "engine/core/field_visitor.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

ENGINE_REGISTER_COMPONENT(ChangeColor, "ChangeColor", engine::Component, ENGINE_METHOD(ChangeColor, HitEffect),
                          ENGINE_METHOD(ChangeColor, ReSetEffect), ENGINE_METHOD(ChangeColor, EndFlash),
                          ENGINE_METHOD(ChangeColor, BlinkOff), ENGINE_METHOD(ChangeColor, BlinkOn))

namespace {
constexpr float kFirstMeshAbove = 0.2f, kSecondMeshAbove = 0.5f, kThirdMeshAbove = 0.8f;
}  // namespace

void ChangeColor::Start() {
    if (auto* body = GetComponent<engine::Renderer>()) myMaterial = body->material();
    if (!myMaterial) engine::Log::Warning("ChangeColor on '" + name() + "': no renderer material; hits do not show");
}

void ChangeColor::HitEffect() {
    ++hitEffects;
    if (!myMaterial) return;
    myMaterial->SetFloat("_white", 1);
    // A hit during a flash extends it; otherwise the earlier EndFlash would cut the new one short.
    CancelInvoke("EndFlash");
    Invoke("EndFlash", kFlashSeconds);
}

void ChangeColor::EndFlash() {
    if (myMaterial) myMaterial->SetFloat("_white", 0);
}

void ChangeColor::SetHurt(float v) {
    if (!std::isfinite(v)) {
        engine::Log::Error("ChangeColor on '" + name() + "': damage " + std::to_string(v) +
                           " is not a number; the body stays as it is");
        return;
    }
    const float d = engine::Mathf::Clamp01(v);
    hurt = d;
    // With no damage meshes the value is still recorded in hurt, but neither the tint nor the body
    // changes.
    if (carHitMesh.empty()) return;
    if (myMaterial) myMaterial->SetFloat("_a", d);
    std::shared_ptr<engine::Mesh> body;
    // Later tests overwrite earlier ones, so the heaviest available mesh wins: 0.6 picks the
    // second, or stays with the first if the list holds just one. At 0.2 or less no mesh is chosen
    // and the current one stays.
    if (d > kFirstMeshAbove) body = carHitMesh[0];
    if (d > kSecondMeshAbove && carHitMesh.size() >= 2) body = carHitMesh[1];
    if (d > kThirdMeshAbove && carHitMesh.size() >= 3) body = carHitMesh[2];
    if (!body) return;
    if (auto* filter = GetComponent<engine::MeshFilter>())
        filter->SetSharedMesh(body);
    else
        engine::Log::Error("ChangeColor on '" + name() + "': no MeshFilter to take the damaged body mesh");
}

void ChangeColor::ReSetEffect() {
    // A new reset starts the blinking over.
    CancelInvoke("BlinkOff");
    CancelInvoke("BlinkOn");
    // The cancelled run may have stopped in its hidden half, so the body is shown before the new
    // one begins.
    SetBodyVisible(true);
    flashTimes = kBlinks;
    Invoke("BlinkOff", kFlashSeconds);
}

void ChangeColor::BlinkOff() {
    SetBodyVisible(false);
    Invoke("BlinkOn", kFlashSeconds);
}

void ChangeColor::BlinkOn() {
    SetBodyVisible(true);
    // The count drops after the body is shown, so a run ends visible: 8 blinks of 0.1 s hidden and
    // 0.1 s shown finish 1.6 s after the reset.
    if (--flashTimes > 0) Invoke("BlinkOff", kFlashSeconds);
}

void ChangeColor::SetBodyVisible(bool visible) const {
    if (auto* body = GetComponent<engine::Renderer>()) body->SetEnabled(visible);
}

void ChangeColor::VisitFields(engine::FieldVisitor& v) {
    std::size_t n = v.BeginList("carHitMesh", carHitMesh.size());
    if (n != engine::FieldVisitor::npos) {
        // Sized before the loop so that every index the visitor is given exists; npos leaves the
        // list untouched.
        carHitMesh.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            v.BeginElement(i);
            if (auto changed = engine::VisitMeshField(v, "", carHitMesh[i])) carHitMesh[i] = std::move(*changed);
            v.EndElement();
        }
        v.EndList();
    }
}
