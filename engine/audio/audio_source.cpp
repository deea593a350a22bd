/*
 * Holds a sound's settings and drives at most one device voice, whose id is in voice_. Play and
 * PlayStream stop the old voice before asking for a new one; -1 means there is none. The settings
 * stay here and are given to each new voice, so they carry over from one to the next.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource, "AudioSource", Component, ENGINE_METHOD(AudioSource, Stop),
                          ENGINE_METHOD(AudioSource, Pause), ENGINE_METHOD(AudioSource, UnPause))

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_ > 0) audio::SetPitch(voice_, pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // Muting sends zero but leaves volume_ alone, so unmuting restores the level.
    if (voice_ > 0) audio::SetVolume(voice_, mute_ ? 0.0f : volume_);
}

bool AudioSource::Play(float delay, float startTime) {
    Stop();
    if (clip.empty()) {
        Log::Error("AudioSource on '" + name() + "': no clip to play");
        return false;
    }
    int loaded = audio::LoadClip(clip);
    if (loaded < 0) return false;  // the device has said why
    voice_ = audio::Play(loaded, mute_ ? 0.0f : volume_, delay, startTime, loop);
    voiceLoops_ = loop;
    if (voice_ <= 0) {
        voice_ = -1;
        return false;
    }
    // Pitch is not among Play's arguments, so each new voice is told separately.
    audio::SetPitch(voice_, pitch_);
    return true;
}

bool AudioSource::PlayStream() {
    Stop();
    voice_ = audio::PlayStream(mute_ ? 0.0f : volume_);
    if (voice_ <= 0) {
        voice_ = -1;
        return false;
    }
    streaming_ = true;
    streamedFrames_ = 0;
    return true;
}

void AudioSource::QueueSamples(const std::int16_t* interleaved, int frames) {
    if (!streaming_ || voice_ <= 0 || frames <= 0) return;
    audio::QueueStream(voice_, interleaved, frames);
    // Counts frames handed over, including those the device drops when its queue is full.
    streamedFrames_ += frames;
}

void AudioSource::Update() {
    // 'loop' is a plain field, so a change to it is noticed here by comparing it with what the
    // voice was last told.
    if (voice_ <= 0 || streaming_ || loop == voiceLoops_) return;
    audio::SetLoop(voice_, loop);
    voiceLoops_ = loop;
}

void AudioSource::Stop() {
    if (voice_ > 0) audio::Stop(voice_);
    voice_ = -1;
    streaming_ = false;
}

void AudioSource::Pause() {
    if (voice_ > 0) audio::Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_ > 0) audio::Resume(voice_);
}

bool AudioSource::isPlaying() const { return voice_ > 0 && audio::IsPlaying(voice_); }

float AudioSource::time() const {
    float t = voice_ > 0 ? audio::PlaybackTime(voice_) : 0.0f;
    // The device answers -1 for a voice that has ended and been erased; that reads as 0.
    return t < 0 ? 0.0f : t;
}

void AudioSource::SetTime(float seconds) {
    if (streaming_ || voice_ <= 0 || !(audio::IsPlaying(voice_) || audio::IsPaused(voice_))) return;
    // Read before Play, which discards the paused voice. Seeking starts a new voice at the clamped
    // time and pauses it again if needed.
    bool wasPaused = isPaused();
    float length = clipLength();
    float at = std::clamp(seconds, 0.0f, length > 0 ? length : 0.0f);
    Play(0, at);
    if (wasPaused) Pause();
}

float AudioSource::clipLength() const {
    if (clip.empty()) return 0;
    int loaded = audio::LoadClip(clip);
    return loaded < 0 ? 0.0f : audio::ClipLength(loaded);
}

bool AudioSource::isPaused() const { return voice_ > 0 && audio::IsPaused(voice_); }

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume_);
    v.Field("pitch", pitch_);
    v.Field("spatialBlend", spatialBlend);
    v.Field("loop", loop);
    v.Field("mute", mute_);
}

}  // namespace engine
