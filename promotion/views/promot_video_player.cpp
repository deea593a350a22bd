/*
 * Drives a video player from a file path and mirrors its state on screen. SetVideoFilePath settles
 * the path to play and hands over to PlayVideo, which starts or stops the player; FreshState then
 * runs each frame to pick the texture and switch the decorations. Awake has to prepare videoCtrl
 * before a path can play, since PlayVideo skips a missing player. preVideoFilePath holds the path
 * last started, which keeps a repeated request from restarting a running video.
 */
#include "promotion/views/promot_video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/paths.h"
#include "engine/core/scene_event.h"
#include "engine/files/files.h"
#include "engine/runtime/application.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotVideoPlayer, "PromotVideoPlayer", engine::Component,
                          ENGINE_METHOD(PromotVideoPlayer, PlayVideo), ENGINE_METHOD(PromotVideoPlayer, FreshState),
                          ENGINE_METHOD(PromotVideoPlayer, FreshMuteState))

namespace {

const char* OutputModeName(engine::VideoAudioOutputMode mode) {
    switch (mode) {
        case engine::VideoAudioOutputMode::None: return "None";
        case engine::VideoAudioOutputMode::AudioSource: return "AudioSource";
        case engine::VideoAudioOutputMode::Direct: return "Direct";
        case engine::VideoAudioOutputMode::APIOnly: return "APIOnly";
    }
    // Reached only by a value outside the enumerators, which an enum variable can still hold.
    return "unknown";
}

// The error of a player whose sound cannot be muted from here; "" when it can.
std::string MuteProblem(const engine::VideoPlayer* videoCtrl, const char* operation) {
    if (!videoCtrl) return std::string("PromotVideoPlayer.") + operation + ": the video player is missing";
    // A player with no audio output passes as well, so muting it is not reported as an error. The
    // other modes bypass the audio sources that muting acts on.
    if (videoCtrl->audioOutputMode == engine::VideoAudioOutputMode::None ||
        videoCtrl->audioOutputMode == engine::VideoAudioOutputMode::AudioSource)
        return {};
    return std::string("PromotVideoPlayer.") + operation + ": the video player of '" + videoCtrl->gameObject()->name() +
           "' sends its audio to " + OutputModeName(videoCtrl->audioOutputMode) + ", not to an audio source";
}

// Only forward slashes separate. A path ending in one yields an empty name, which
// CheckCopyVideoFile refuses.
std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool StartsWith(const std::string& text, const std::string& head) { return !head.empty() && text.rfind(head, 0) == 0; }

}  // namespace

// The player is set up first because SetMute needs its audio output mode and target source in
// place.
void PromotVideoPlayer::Awake() {
    CheckAndInitVideoCtrl();
    SetMute(videoCtrl.Get(), _mute);
}

// Play is repeated only while the player still holds the url that PlayVideo gave it; any other
// path waits for PlayVideo.
void PromotVideoPlayer::OnEnable() {
    if (!videoCtrl) return;
    videoCtrl->playOnAwake = true;
    FreshState();
    // Disabling stopped the player; coming back shows the same video again.
    if (!videoFilePath.empty() && !videoCtrl->isPlaying() && videoCtrl->url == videoFilePath) videoCtrl->Play();
}

void PromotVideoPlayer::SetMute(bool value) {
    if (_mute != value) _mute = value;
    SetMute(videoCtrl.Get(), _mute);
}

// An assigned player is kept, else one is searched for among the children, else one is added here.
// The settings below are applied in all three cases and replace those the player had.
void PromotVideoPlayer::CheckAndInitVideoCtrl() {
    if (!videoCtrl) {
        engine::VideoPlayer* found = gameObject()->GetComponentInChildren<engine::VideoPlayer>(true);
        videoCtrl = found ? found : gameObject()->AddComponent<engine::VideoPlayer>();
    }
    engine::VideoPlayer* player = videoCtrl.Get();
    player->source = engine::VideoSource::Url;
    player->playOnAwake = false;
    player->waitForFirstFrame = true;
    player->isLooping = true;
    // MuteProblem accepts this mode; with Direct or APIOnly both mute calls would log an error and
    // do nothing.
    player->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    // The player draws to no target of its own; FreshState passes its texture to the raw image.
    player->renderMode = engine::VideoRenderMode::APIOnly;
    // Only a player that reports no tracks is given a speaker, on track 0. The mute loops run up
    // to the controlled track count, so that count must cover the track.
    if (player->audioTrackCount() == 0) {
        auto* speaker = gameObject()->GetComponent<engine::AudioSource>();
        if (!speaker) speaker = gameObject()->AddComponent<engine::AudioSource>();
        player->SetTargetAudioSource(0, speaker);
        player->SetControlledAudioTrackCount(1);
    }
}

void PromotVideoPlayer::SetMute(engine::VideoPlayer* videoCtrl, bool flag) {
    if (std::string problem = MuteProblem(videoCtrl, "SetMute"); !problem.empty()) {
        PromotDebug::LogError(problem);
        return;
    }
    for (int track = 0; track < videoCtrl->controlledAudioTrackCount(); ++track)
        if (engine::AudioSource* target = videoCtrl->GetTargetAudioSource(track)) target->SetMute(flag);
}

// The first controlled track with an audio source answers for all of them. False also comes back
// when there is no such source or after a logged error.
bool PromotVideoPlayer::GetMute(const engine::VideoPlayer* videoCtrl) {
    if (std::string problem = MuteProblem(videoCtrl, "GetMute"); !problem.empty()) {
        PromotDebug::LogError(problem);
        return false;
    }
    for (int track = 0; track < videoCtrl->controlledAudioTrackCount(); ++track)
        if (const engine::AudioSource* target = videoCtrl->GetTargetAudioSource(track)) return target->mute();
    return false;
}

std::string PromotVideoPlayer::GetInnerCacheFilePath(const std::string& originPath) {
    return engine::Application::temporaryCachePath() + "/cachePromot/" + FileNameOf(originPath);
}

// Failures are logged and give back the original path, so the caller still has something to play.
std::string PromotVideoPlayer::CheckCopyVideoFile(const std::string& originPath) {
    if (originPath.empty()) return originPath;
    std::string dest = GetInnerCacheFilePath(originPath);
    auto failed = [&](const std::string& why) {
        PromotDebug::LogError("PromotCache --> Copy File from " + originPath + " To InnerCache :" + dest + " Error. -> " + why);
        return originPath;
    };
    std::string name = FileNameOf(originPath);
    // These names would make the destination the cache folder itself or its parent; "videos/"
    // gives the empty one.
    if (name.empty() || name == "." || name == "..") return failed("\"" + name + "\" is not a file name");
    bool sourceExists = engine::Files::Exists(originPath) && !engine::Files::IsFolder(originPath);
    // A path already inside the cache folder is its own destination and needs no copy. An existing
    // copy is reused without comparing contents.
    if (dest != originPath && !engine::Files::Exists(dest) && sourceExists) {
        // Written under a temporary name and renamed, so a cut-short copy is never played.
        std::string bytes, error;
        if (!engine::Files::CreateFolder(FolderOf(dest), &error) || !engine::Files::Read(originPath, bytes, &error) ||
            !engine::Files::WriteAtomically(dest, bytes, &error))
            return failed(error);
    }
    // The copy counts only while its source still exists; once the source is gone, the original
    // path is returned.
    return sourceExists && engine::Files::Exists(dest) && !engine::Files::IsFolder(dest) ? dest : originPath;
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
    std::string played = CheckCopyVideoFile(path);
    if (!played.empty() && !StartsWith(played, engine::Application::temporaryCachePath()) &&
        !StartsWith(played, engine::Paths::AssetsDir()))
        played = "file:///" + played;
    videoFilePath = played;
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    // Must come first: it creates the black texture that the SetTexture calls below hand to the
    // image.
    FreshState();
    if (videoFilePath.empty()) {
        // Forgetting the last path too makes the same file count as a new start when it is set
        // again.
        preVideoFilePath = videoFilePath;
        if (videoCtrl) videoCtrl->Stop();
        SetTexture(empty_VideoTexture);
        return;
    }
    // Both conditions are needed: a running video is left alone, while the same path on a stopped
    // player starts again.
    if (videoFilePath == preVideoFilePath && isPlaying()) return;
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    SetTexture(empty_VideoTexture);
    if (videoCtrl) {
        videoCtrl->url = videoFilePath;
        videoCtrl->Play();
    }
    preVideoFilePath = videoFilePath;
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) empty_VideoTexture = engine::Textures::Black();
    // isPlaying comes before the texture read because it also checks that the player exists.
    bool showVideo = !videoFilePath.empty() && isPlaying() && videoCtrl->texture();
    SetTexture(showVideo ? videoCtrl->texture() : empty_VideoTexture);
    SetTargetState(!videoFilePath.empty());
}

// FreshState calls this every frame, so a texture already shown is not set again.
void PromotVideoPlayer::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (videoRawImage && videoRawImage->texture() != texture) videoRawImage->SetTexture(texture);
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
    for (const auto& state : playerState)
        if (state) state->SetTargetState(availableState);
}

void PromotVideoPlayer::VisitFields(engine::FieldVisitor& v) {
    v.Field("_mute", _mute);
    v.Field("preVideoFilePath", preVideoFilePath);
    v.Field("videoFilePath", videoFilePath);
    v.Field("loadFaceAnimation", loadFaceAnimation);
    v.Field("videoRawImage", videoRawImage);
    v.Field("videoCtrl", videoCtrl);
    v.Field("playerState", playerState);
    v.Field("empty_VideoTexture", empty_VideoTexture);
}

}  // namespace PromotSystem

ENGINE_SCENE_CALL(PromotSystem::PromotVideoPlayer, SetVideoFilePath, std::string)
