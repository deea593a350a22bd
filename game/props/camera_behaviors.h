#pragma once
// A camera panned over the map with the movement axes, easing into and out of motion and held
// inside its bounds. Speeds are distances per frame.

#include "engine/core/core.h"

class CameraBehaviors : public engine::Component {
    ENGINE_COMPONENT(CameraBehaviors)
public:
    float maxSpeed = 1;
    float breakSpeed = 0.1f;
    float BoundTop = 0, BoundBottom = 0, BoundLeft = 0, BoundRight = 0;
    bool InvertX = false, InvertZ = false;
    float dest_speedX = 0, dest_speedZ = 0, speedX = 0, speedZ = 0;

    void UpdateInput();
    void UpdatePosition();

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
