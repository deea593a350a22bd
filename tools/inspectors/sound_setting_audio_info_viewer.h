#pragma once
// Mirrors an audio source's play state into visible fields, with buttons to play, pause, resume,
// stop and move the play position.

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

class SoundSettingAudioInfoViewer : public engine::Component {
    ENGINE_COMPONENT(SoundSettingAudioInfoViewer)
public:
    engine::Handle<engine::AudioSource> targetAudio;
    float length = 0;
    float process = 0;  // 0..1 through the clip
    bool nowPlaying = false;
    float nowTime = 0;
    float targetSartTime = 0;

    void Update() override;
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void SetTime();
    void PlayBySetStart();
    void VisitFields(engine::FieldVisitor& v) override;
};
