#pragma once
// Frame-rate counters developers drop into a scene: a UI text read-out and an immediate-mode label.

#include "engine/core/core.h"
#include "engine/ui/text.h"

class ShowFps : public engine::Component {
    ENGINE_COMPONENT(ShowFps)
public:
    engine::Handle<engine::Text> gui;
    float updateInterval = 1;
    double lastInterval = 0;
    int frames = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class ShowFPS2 : public engine::Component {
    ENGINE_COMPONENT(ShowFPS2)
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
