/*
 * Plays a video against its own clock: Update advances the clock, takes from the decoder the
 * pictures that have fallen due and puts the newest into one shared texture. Sound does not follow
 * that clock; the decoder pushes it through FeedAudio as it reads, into AudioSources that
 * StartAudio has already set streaming. Play, Pause and Stop switch the state, and every failure
 * goes through Fail, which ends in Stop. Listeners of loopPointReached may call back into the
 * player, so its state is settled before they run.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/video/video_decoder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VideoPlayer, "VideoPlayer", Component, ENGINE_METHOD(VideoPlayer, Play),
                          ENGINE_METHOD(VideoPlayer, Pause), ENGINE_METHOD(VideoPlayer, Stop))

namespace {

// A long hitch decodes at most this many pictures in one frame; the clock still moves on.
constexpr int kMostPicturesPerFrame = 600;

}  // namespace

VideoPlayer::VideoPlayer() : decoder_(std::make_unique<VideoDecoder>()) {}
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::LocalPath(const std::string& address) { return Files::LocalPath(address); }

// Stays true after a video has played to its end, since the decoder is closed by Stop and not by
// finishing.
bool VideoPlayer::isPrepared() const { return decoder_->isOpen(); }
long VideoPlayer::frameCount() const { return decoder_->frameCount(); }
int VideoPlayer::width() const { return decoder_->width(); }
int VideoPlayer::height() const { return decoder_->height(); }
int VideoPlayer::audioTrackCount() const { return decoder_->audioTrackCount(); }

void VideoPlayer::SetControlledAudioTrackCount(int count) { controlledAudioTrackCount_ = std::clamp(count, 0, 64); }

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* target) {
    if (track < 0 || track >= 64) {
        Log::Error("VideoPlayer on '" + name() + "': no audio track " + std::to_string(track));
        return;
    }
    // Tracks may be set in any order: setting track 3 on an empty list makes four entries, the
    // first three being empty handles.
    if (static_cast<std::size_t>(track) >= targetAudioSources_.size())
        targetAudioSources_.resize(static_cast<std::size_t>(track) + 1);
    targetAudioSources_[static_cast<std::size_t>(track)] = Handle<AudioSource>(target);
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= targetAudioSources_.size()) return nullptr;
    return targetAudioSources_[static_cast<std::size_t>(track)].Get();
}

// Logs a failing url once, so repeated Play calls do not fill the log. A successful open clears
// the memory, and a later failure is reported again.
void VideoPlayer::Fail(const std::string& what) {
    if (failedUrl_ != url) Log::Error("VideoPlayer on '" + name() + "': cannot play \"" + url + "\": " + what);
    failedUrl_ = url;
    Stop();
}

bool VideoPlayer::OpenAddress() {
    std::string path = LocalPath(url);
    if (path.empty()) {
        Fail("not a local file");
        return false;
    }
    audio::StreamFormat format = audio::GetStreamFormat();
    decoder_->SetAudioFormat(format.sampleRate, format.channels);
    // Must be in place before Open, which already reads sound on its way to the first picture.
    // Capturing this is fine because the player owns the decoder.
    decoder_->onAudio = [this](int track, const std::int16_t* samples, int frames) { FeedAudio(track, samples, frames); };
    std::string error;
    if (!decoder_->Open(path, error)) {
        Fail(error);
        return false;
    }
    openedUrl_ = url;
    failedUrl_.clear();
    Log::Info("VideoPlayer on '" + name() + "': playing " + path + " (" + std::to_string(decoder_->width()) + " x " +
              std::to_string(decoder_->height()) + ", " + std::to_string(decoder_->audioTrackCount()) + " audio tracks)");
    return true;
}

void VideoPlayer::Play() {
    if (url.empty()) {
        Stop();
        return;
    }
    // Play on the url already playing only lifts a pause. A finished video has playing_ off, so it
    // starts again from the beginning, as does a changed url.
    if (playing_ && openedUrl_ == url) {
        if (paused_) {
            paused_ = false;
            for (int i = 0; i < controlledAudioTrackCount_; ++i)
                if (AudioSource* target = GetTargetAudioSource(i)) target->UnPause();
        }
        return;
    }
    Stop();
    StartAudio();  // before opening: the sound read with the first picture already goes out
    if (!OpenAddress()) return;
    playing_ = true;
    std::string error;
    // Open left the first picture pending; this makes it current and reads the second.
    if (decoder_->Advance(error) == VideoDecoder::Step::Error) {
        Fail(error);
        return;
    }
    frame_ = 1;
    // With a single picture no later Advance sets the end, so it is set here, for example 0.04 s
    // at 25 pictures per second.
    if (!decoder_->hasPending()) endsAt_ = decoder_->frameDuration();
    ShowCurrent();
}

void VideoPlayer::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    for (int i = 0; i < controlledAudioTrackCount_; ++i)
        if (AudioSource* target = GetTargetAudioSource(i)) target->Pause();
}

// Resets everything to the state before Play and may be called at any time, also twice. An endsAt_
// of -1 means the end of the pass is not known yet.
void VideoPlayer::Stop() {
    playing_ = paused_ = false;
    decoder_->Close();
    openedUrl_.clear();
    texture_.reset();
    clock_ = 0;
    endsAt_ = -1;
    frame_ = 0;
    StopAudio();  // also the streams started for a file that then failed to open
}

void VideoPlayer::StartAudio() {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource) return;
    for (int i = 0; i < controlledAudioTrackCount_; ++i)
        if (AudioSource* target = GetTargetAudioSource(i); target && target->isActiveAndEnabled()) target->PlayStream();
}

void VideoPlayer::StopAudio() {
    // Goes through all targets, not just the controlled ones, so lowering the count during
    // playback leaves no stream running.
    for (const Handle<AudioSource>& target : targetAudioSources_)
        if (target && target->isStreaming()) target->Stop();
}

void VideoPlayer::FeedAudio(int track, const std::int16_t* samples, int frames) {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource || track >= controlledAudioTrackCount_) return;
    // Samples for a source that is not streaming are dropped, not kept for later.
    if (AudioSource* target = GetTargetAudioSource(track); target && target->isStreaming())
        target->QueueSamples(samples, frames);
}

void VideoPlayer::ShowCurrent() {
    int w = decoder_->width(), h = decoder_->height();
    // The same texture is refilled while the size holds, so whoever shares it gets the new pixels;
    // revision goes up because the object itself does not change.
    if (!texture_ || texture_->width != w || texture_->height != h) {
        texture_ = std::make_shared<Texture>();
        texture_->name = "video";
        texture_->width = w;
        texture_->height = h;
    }
    decoder_->CopyCurrent(texture_->rgba);
    ++texture_->revision;
}

void VideoPlayer::Update() {
    if (!playing_ || paused_ || !decoder_->isOpen()) return;
    // Unscaled time, so slow motion or a paused time scale does not slow the video. A negative
    // playbackSpeed counts as 0 and holds the picture.
    clock_ += std::max(Time::unscaledDeltaTime(), 0.0f) * std::max(playbackSpeed, 0.0f);
    bool due = false;
    std::string error;
    for (int n = 0; n < kMostPicturesPerFrame; ++n) {
        if (!decoder_->hasPending()) {
            // The last picture keeps its time on screen before the pass ends.
            if (!isLooping || endsAt_ < 0 || clock_ < endsAt_) break;
            // Carries the overshoot into the next pass: a clock of 10.02 s with the end at 10.00 s
            // goes on at 0.02 s, so loops do not drift.
            clock_ -= endsAt_;
            endsAt_ = -1;
            if (decoder_->Rewind(error) == VideoDecoder::Step::Error) {
                Fail(error);
                return;
            }
            loopPointReached.Invoke(this);
            if (!playing_ || !decoder_->isOpen()) return;  // a listener stopped it
            continue;
        }
        // At 0.04 s per picture, a clock jumping from 0 to 0.10 s takes the pictures due at 0.04
        // and 0.08 and leaves the one at 0.12. Only the last taken is converted, after the loop.
        if (decoder_->pendingTime() > clock_) break;
        // Saved first, because Advance replaces the pending time. The last picture, shown at 9.96
        // s for 0.04 s, puts the end at 10.00 s.
        double shownAt = decoder_->pendingTime();
        VideoDecoder::Step step = decoder_->Advance(error);
        due = true;
        ++frame_;
        if (step == VideoDecoder::Step::Error) {
            Fail(error);
            return;
        }
        if (step == VideoDecoder::Step::End) endsAt_ = std::max(shownAt + decoder_->frameDuration(), decoder_->frameDuration());
    }
    if (due) ShowCurrent();
    if (!isLooping && !decoder_->hasPending() && endsAt_ >= 0 && clock_ >= endsAt_) {
        // The last picture stays up, as a finished video shows it.
        playing_ = false;
        StopAudio();
        // Called last, so a listener that starts the video again is not undone by the lines above.
        loopPointReached.Invoke(this);
    }
}

void VideoPlayer::OnEnable() {
    // OnDisable has stopped the video, so enabling again plays it from the start and does not
    // resume it.
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }
void VideoPlayer::OnDestroy() { Stop(); }

void VideoPlayer::VisitFields(FieldVisitor& v) {
    v.Field("source", source);
    v.Field("url", url);
    v.Field("playOnAwake", playOnAwake);
    v.Field("waitForFirstFrame", waitForFirstFrame);
    v.Field("isLooping", isLooping);
    v.Field("playbackSpeed", playbackSpeed);
    v.Field("audioOutputMode", audioOutputMode);
    v.Field("renderMode", renderMode);
    v.Field("controlledAudioTrackCount", controlledAudioTrackCount_);
    v.Field("targetAudioSources", targetAudioSources_);
}

}  // namespace engine
