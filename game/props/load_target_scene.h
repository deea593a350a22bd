#pragma once
// Loads a named scene, replacing the current ones, after a delay in game time (at once when the
// delay is negative).

#include <string>

#include "engine/core/core.h"

class LoadTargetScene : public engine::Component {
    ENGINE_COMPONENT(LoadTargetScene)
public:
    float delayTime = -1;
    std::string targetScene;

    void LoadTarget();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
