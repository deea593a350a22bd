#pragma once
// Rolls its renderer's light texture along V, wrapping back to the start.

#include "engine/core/core.h"

class LightRool : public engine::Component {
    ENGINE_COMPONENT(LightRool)
public:
    float value = 0;
    float speed = 0.1f;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
