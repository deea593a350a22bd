#pragma once
// The title scene: play, help, the control page and quit, and the sound and music switches.

#include "engine/core/core.h"
#include "engine/sprites/ui_toggle_button.h"

class Cover : public engine::Component {
    ENGINE_COMPONENT(Cover)
public:
    engine::Handle<engine::UIToggleButton> sound;
    engine::Handle<engine::UIToggleButton> music;

    void OnSetting();
    void OnHelp();
    // The help is shown before the first visit of the garage.
    void OnCarSelect();
    void OnQuit();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
