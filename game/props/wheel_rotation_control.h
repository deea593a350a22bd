/*
 * Declares a component whose collider, speed factor, axis and model transform are plain public
 * fields, with work done in the start and per-frame hooks.
 */
#pragma once
// Spins a wheel's model with its wheel collider's revolutions.

#include "engine/core/core.h"
#include "engine/physics/wheel_collider.h"

class WheelRotationControl : public engine::Component {
    ENGINE_COMPONENT(WheelRotationControl)
public:
    engine::Handle<engine::WheelCollider> wheelCollider;
    float speedScale = 0;
    engine::Vector3 rotationDirection{1, 0, 0};
    engine::Handle<engine::Transform> wheelTransform;

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
