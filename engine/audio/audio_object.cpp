/*
 * Treats up to two audio sources as one sound, and destroys its own game object when stopped or
 * once neither source plays or is paused.
 */
#include "engine/audio/audio_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioObject, "AudioObject", Component, ENGINE_METHOD(AudioObject, Stop))

float AudioObject::pitch() const { return primary_ ? primary_->pitch() : 1.0f; }

void AudioObject::SetPitch(float pitch) {
    if (primary_) primary_->SetPitch(pitch);
    if (secondary_) secondary_->SetPitch(pitch);
}

bool AudioObject::IsPlaying() const {
    return (primary_ && primary_->isPlaying()) || (secondary_ && secondary_->isPlaying());
}

void AudioObject::Stop() {
    if (primary_) primary_->Stop();
    if (secondary_) secondary_->Stop();
    Destroy(gameObject());
}

void AudioObject::Update() {
    // A paused source is held, not done.
    bool held = (primary_ && primary_->isPaused()) || (secondary_ && secondary_->isPaused());
    // A source waiting out its delay reports that it is playing, so a delayed sound keeps its
    // object.
    if (!IsPlaying() && !held) Destroy(gameObject());
}

}  // namespace engine
