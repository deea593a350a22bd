#pragma once
// Plays one promoted game's short video, looping, into a raw image. A file outside the
// application's temporary cache is copied into its "cachePromot/" first; the image is black until
// frames come, and the decorations follow whether a path is set. The sound can be muted.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "promotion/views/promot_video_player_states.h"
#include "ui/color_animation.h"

namespace PromotSystem {

class PromotVideoPlayer : public engine::Component {
    ENGINE_COMPONENT(PromotVideoPlayer)
public:
    bool _mute = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    engine::Handle<ColorAnimation> loadFaceAnimation;
    engine::Handle<engine::RawImage> videoRawImage;
    engine::Handle<engine::VideoPlayer> videoCtrl;
    std::vector<engine::Handle<PromotVideoPlayerStates>> playerState;
    std::shared_ptr<engine::Texture> empty_VideoTexture;

    bool mute() const { return _mute; }
    // Applies the value to the sound even when it is the one already held.
    void SetMute(bool value);
    bool isPlaying() const { return videoCtrl && videoCtrl->isPlaying(); }

    // The entry point: copies the file into the cache when needed and plays it; "" stops.
    void SetVideoFilePath(const std::string& path);
    void PlayVideo();
    void FreshState();
    void SetTexture(const std::shared_ptr<engine::Texture>& texture);
    void SetTargetState(bool availableState);
    void FreshMuteState() { SetMute(videoCtrl.Get(), _mute); }
    void CheckAndInitVideoCtrl();

    static void SetMute(engine::VideoPlayer* videoCtrl, bool flag);
    static bool GetMute(const engine::VideoPlayer* videoCtrl);
    // The copy in the temporary cache to play, or 'originPath' when none can be had.
    static std::string CheckCopyVideoFile(const std::string& originPath);
    // The temporary cache's "cachePromot/" and the file name of 'originPath'.
    static std::string GetInnerCacheFilePath(const std::string& originPath);

    void Awake() override;
    void OnEnable() override;
    void Update() override { FreshState(); }
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace PromotSystem
