#pragma once
// Drives the panel demo: puts the named widget tweens at their show-start pose, shows them after a
// real-time delay, optionally hides them later, and toggles them with a key.

#include <string>

#include "engine/core/core.h"
#include "engine/input/key_code.h"

class PanelDemoDriver : public engine::Component {
    ENGINE_COMPONENT(PanelDemoDriver)
public:
    std::string tweenName = "Pause";
    float showAfter = 0.25f;  // real seconds; negative: only the key shows it
    float hideAfter = -1;     // real seconds after the start; negative: never
    engine::KeyCode toggleKey = engine::KeyCode::P;

    void Toggle();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    double started_ = 0;
    bool showDone_ = false, hideDone_ = false;
    bool shown_ = false;
};
