#pragma once
// A flock: scatters copies of a bird template around itself when it starts, then bobs up and down
// on a sine wave each physics step.

#include "engine/core/core.h"

class Swarm : public engine::Component {
    ENGINE_COMPONENT(Swarm)
public:
    engine::Handle<engine::GameObject> bird;
    int birdsCount = 0;
    float swarmRadius = 0, birdsDistance = 0, amplitude = 0, speed = 0;
    float angle = 0;  // degrees
    engine::Vector3 lastPosition;

    engine::Vector3 GetNewPos() const;

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float RandomSpread() const;
};
