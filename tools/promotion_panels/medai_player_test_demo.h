#pragma once
// The video test panel: scans a folder for video files, binds one button per file, plays the
// chosen one through the promotion video player, and shows the state of a second, directly
// controlled player (speed, loop, mute, frames).

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/video/video_player.h"
#include "promotion/views/promot_video_player.h"

class MedaiPlayerTestDemo : public engine::Component {
    ENGINE_COMPONENT(MedaiPlayerTestDemo)
public:
    engine::Handle<engine::InputField> folderInputField;
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    bool isStreamAssetFileFolder = false;
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<std::string> videoFiles;
    std::vector<std::string> streamAssetVideoFiles;
    engine::Handle<engine::Text> infoText;
    engine::Handle<engine::Toggle> videoSoundMute;
    float currentSpeed = 1;
    std::vector<float> speedList{0.5f, 1, 2, 4};
    engine::Handle<engine::InputField> videoFileInputField;
    std::string currentVideoName = "sample.mp4";
    engine::Handle<PromotSystem::PromotVideoPlayer> videoPlayer;
    engine::Handle<engine::VideoPlayer> scrMedia;
    engine::Handle<engine::Text> stateInfoText;

    void ScanStreamAssetVideoFiles();
    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void ScanVideoFile(const std::string& folder, bool isStreemFolder);
    void ScanVideoFile();
    // Files directly in 'folder' whose extension, in lower case, is one of 'videoFormats'; one
    // trailing "/" comes off 'folder'. A missing folder gives none.
    static void ScanVideoFiles(std::vector<std::string>& fileList, std::string& folder,
                               const std::vector<std::string>& videoFormats);
    void AddButtonsLister();
    void FreshButtonText();
    void OnPlayVideoButtonClick(engine::Button* evt);
    void LoadVideo(const std::string& videoName);
    void LoadVideo();
    void FoldEndEditor(const std::string& text);
    void FileEndEditor(const std::string& text);
    void ChangeMuteState(bool flag);
    void FreshAudioSourceState();
    void NextSpeed();
    void SetSpeed(float speed);
    void NormalSpeed() { SetSpeed(1); }
    void ToggleInverseLoop();
    void Play();
    void Pause();
    void Stop();
    void UnLoad();
    void OnEnd(engine::VideoPlayer* source);
    void FreshStateInfo();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
