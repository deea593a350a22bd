#pragma once
// A sound the audio controller is playing: the object that carries its audio sources. It removes
// its object once nothing plays any more.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class AudioObject : public Component {
    ENGINE_COMPONENT(AudioObject)
public:
    // The sound's name in the controller's list.
    const std::string& audioID() const { return audioID_; }
    AudioSource* primaryAudioSource() const { return primary_.Get(); }
    // Null: every sound of this toolkit plays one clip.
    AudioSource* secondaryAudioSource() const { return secondary_.Get(); }

    float pitch() const;
    void SetPitch(float pitch);
    bool IsPlaying() const;
    // Stops the sound and removes its object at the end of the frame.
    void Stop();

    void Update() override;

private:
    friend class AudioController;
    std::string audioID_;
    Handle<AudioSource> primary_;
    Handle<AudioSource> secondary_;
};

}  // namespace engine
