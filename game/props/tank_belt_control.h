#pragma once
// Scrolls a tracked vehicle's belt texture with the body's speed, backwards when it reverses.

#include <memory>

#include "engine/core/core.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"

class TankBeltControl : public engine::Component {
    ENGINE_COMPONENT(TankBeltControl)
public:
    engine::Handle<engine::Rigidbody> body;
    std::shared_ptr<engine::Material> beltMaterial;
    float speedScale = 0.00355f;
    engine::Vector2 offset;
    float angle = 0;

    void Init();

    void Start() override { Init(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ApplyOffset();
};
