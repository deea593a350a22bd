#pragma once
// Plays a video file into an RGBA texture that code reads (a UI raw image shows it), on the main
// loop: each frame decodes only the pictures that have come due on the real clock. Its audio
// tracks play through audio sources as streams. A file that cannot be opened or decoded is logged
// once and leaves no picture; nothing else happens.
//
// The address is a path or a "file:" URL ("file:///abs/clip.mp4", "file:////abs/clip.mp4");
// nothing but local files is ever read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

class VideoDecoder;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };

class VideoPlayer : public Component {
    ENGINE_COMPONENT(VideoPlayer)
public:
    VideoPlayer();
    ~VideoPlayer() override;

    VideoSource source = VideoSource::Url;
    std::string url;
    bool playOnAwake = true;  // plays whenever the component is enabled with an address
    bool waitForFirstFrame = true;
    bool isLooping = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    VideoRenderMode renderMode = VideoRenderMode::APIOnly;
    // How fast the pictures come: 2 plays twice as fast; 0 or less holds the picture.
    float playbackSpeed = 1;
    // Raised at the end of each pass, looped or not.
    Event<VideoPlayer*> loopPointReached;

    // Opens the address (again, when it changed) and plays from the start; goes on when paused.
    // An empty address stops and leaves no picture.
    void Play();
    void Pause();
    // Back to no picture; the next Play starts over.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Opened, with its first picture read.
    bool isPrepared() const;
    // The current picture; null before the first one and after Stop.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Pictures shown since Play (a loop keeps counting), and seconds into the current pass.
    long frame() const { return frame_; }
    double time() const { return clock_; }
    // Pictures in the open file; 0 before one is open or when the file does not tell.
    long frameCount() const;
    int width() const;
    int height() const;

    // Audio tracks of the open file; 0 before one is open.
    int audioTrackCount() const;
    int controlledAudioTrackCount() const { return controlledAudioTrackCount_; }
    void SetControlledAudioTrackCount(int count);
    void SetTargetAudioSource(int track, AudioSource* target);
    AudioSource* GetTargetAudioSource(int track) const;

    // The file the address names, or "" when it is not a local file.
    static std::string LocalPath(const std::string& address);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool OpenAddress();
    void StartAudio();
    void StopAudio();
    void ShowCurrent();
    void Fail(const std::string& what);
    void FeedAudio(int track, const std::int16_t* samples, int frames);

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    std::string openedUrl_;
    std::string failedUrl_;  // logged once; not tried again until the address changes
    bool playing_ = false;
    bool paused_ = false;
    double clock_ = 0;
    double endsAt_ = -1;  // when the last picture of an unlooped pass has had its time
    long frame_ = 0;
    int controlledAudioTrackCount_ = 1;
    std::vector<Handle<AudioSource>> targetAudioSources_;
};

}  // namespace engine
