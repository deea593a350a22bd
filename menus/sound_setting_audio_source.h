#pragma once
// Registers the audio sources of its object with the sound switches when its scene starts, and,
// when asked, those of direct children that appear later.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

class SoundSetting_AudioSource : public engine::Component {
    ENGINE_COMPONENT(SoundSetting_AudioSource)
public:
    bool isMusicList = false;
    bool muteInTimeFreeze = true;
    std::vector<engine::Handle<engine::AudioSource>> items;
    bool autoDetectSelfChild = false;
    std::vector<engine::Handle<engine::Transform>> childTransforms;

    // Fills 'items' with every audio source of the object and its children, inactive ones too.
    void Reset();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Register(const std::vector<engine::AudioSource*>& sources) const;
};
