#pragma once
// A camera that keeps looking at its target.

#include "engine/core/core.h"

class HeliCamera : public engine::Component {
    ENGINE_COMPONENT(HeliCamera)
public:
    engine::Handle<engine::Transform> target;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("target", target); }
};
