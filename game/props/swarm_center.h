#pragma once
// The pivot a flock circles: starts at a random heading and turns steadily about its vertical axis.

#include "engine/core/core.h"

class SwarmCenter : public engine::Component {
    ENGINE_COMPONENT(SwarmCenter)
public:
    float speed = 0;  // degrees per second

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
