#pragma once
// A click sound for a UI button, played through an audio source that follows the game's sound
// switch.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"

class ButtonSound : public engine::Component, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ButtonSound)
public:
    std::string click;  // clip name under assets/sounds
    engine::Handle<engine::AudioSource> source;

    void Click();

    void Start() override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void VisitFields(engine::FieldVisitor& v) override;
};
