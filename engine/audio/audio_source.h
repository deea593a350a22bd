#pragma once
// One clip played on a voice of the audio device, with its volume, pitch and mute state.

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    std::string clip;  // file name under assets/sounds, without extension
    float spatialBlend = 0;  // 0: heard the same everywhere, 1: fully positioned
    bool loop = false;  // may change while the clip plays: it takes effect at the end of the pass

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip after 'delay' seconds, 'startTime' seconds into it, replacing what played
    // before. False, with a logged error, when the clip cannot be loaded.
    bool Play(float delay = 0, float startTime = 0);
    void Stop();
    // Plays samples fed by code in place of the clip (a video's sound), until stopped: interleaved
    // 16-bit samples in the device's stream format (audio::GetStreamFormat). Volume and mute apply.
    bool PlayStream();
    void QueueSamples(const std::int16_t* interleaved, int frames);
    bool isStreaming() const { return streaming_ && isPlaying(); }
    // Frames handed to the last stream started (the silent device plays them on its clock).
    long streamedFrames() const { return streamedFrames_; }
    // Holds the clip where it is; nothing for a source that is not playing.
    void Pause();
    // Goes on from where Pause held it; a stopped or finished source stays silent.
    void UnPause();
    // Also true while the delay before the start runs; false while paused.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip; 0 when nothing plays.
    float time() const;
    // Moves the play position: a playing or paused source goes on from there.
    void SetTime(float seconds);
    // The clip's length in seconds; 0 without a clip (or one that does not load).
    float clipLength() const;

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void VisitFields(FieldVisitor& v) override;

private:
    void ApplyVolume();

    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    int voice_ = -1;
    bool voiceLoops_ = false;  // what the voice was last told
    bool streaming_ = false;
    long streamedFrames_ = 0;
};

}  // namespace engine
