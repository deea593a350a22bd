#pragma once
// The ring that marks a criminal on the ground: it follows the car flat along the road, just above it.

#include "engine/core/core.h"

class CircleEffect : public engine::Component {
    ENGINE_COMPONENT(CircleEffect)
public:
    static constexpr float kHeight = 0.1f;

    engine::Handle<engine::Transform> target;
    engine::Vector3 point;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
