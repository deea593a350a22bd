#pragma once
// A car body's hit look: a white flash per hit, the body scorched and swapped for a more damaged
// mesh as it wears down, and a blinking body when the car is put back on its wheels.

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

class ChangeColor : public engine::Component {
    ENGINE_COMPONENT(ChangeColor)
public:
    static constexpr int kBlinks = 8;
    static constexpr float kFlashSeconds = 0.1f;

    std::vector<std::shared_ptr<engine::Mesh>> carHitMesh;  // the body at growing damage, up to three
    std::shared_ptr<engine::Material> myMaterial;          // the renderer's own material, from start
    int flashTimes = 0;                                     // blinks left
    int hitEffects = 0;  // white flashes asked for
    float hurt = 0;      // the last damage asked for, clamped to 0..1

    void HitEffect();
    void SetHurt(float v);
    void ReSetEffect();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void EndFlash();
    void BlinkOff();
    void BlinkOn();
    void SetBodyVisible(bool visible) const;
};
