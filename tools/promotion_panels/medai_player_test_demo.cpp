/*
 * Drives a video player from a test scene: it scans a folder for videos, puts their names on
 * buttons, loads the one that is clicked or typed in, and shows the playback state. videoFolder
 * and videoFiles are the shared state; a scan fills them, the button labels mirror them by index,
 * and a click turns the index back into a path. Loading goes through videoPlayer, while speed,
 * loop, mute and the play commands act on scrMedia. Typing in a field only stores the text, and a
 * separate call scans or loads it. Most handles are optional and checked before use.
 */
#include "tools/promotion_panels/medai_player_test_demo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "promotion/data/promot_cache.h"
#include "services/exit_game.h"

ENGINE_REGISTER_COMPONENT(MedaiPlayerTestDemo, "MedaiPlayerTestDemo", engine::Component,
                          ENGINE_METHOD(MedaiPlayerTestDemo, ScanStreamAssetVideoFiles),
                          ENGINE_METHOD(MedaiPlayerTestDemo, ChangeToStreamFolder),
                          ENGINE_METHOD(MedaiPlayerTestDemo, ChangeToCacheDir),
                          ENGINE_METHOD(MedaiPlayerTestDemo, NextSpeed), ENGINE_METHOD(MedaiPlayerTestDemo, NormalSpeed),
                          ENGINE_METHOD(MedaiPlayerTestDemo, ToggleInverseLoop), ENGINE_METHOD(MedaiPlayerTestDemo, Play),
                          ENGINE_METHOD(MedaiPlayerTestDemo, Pause), ENGINE_METHOD(MedaiPlayerTestDemo, Stop),
                          ENGINE_METHOD(MedaiPlayerTestDemo, UnLoad), ENGINE_METHOD(MedaiPlayerTestDemo, ScanVideoFile),
                          ENGINE_METHOD(MedaiPlayerTestDemo, LoadVideo))
ENGINE_SCENE_CALL(MedaiPlayerTestDemo, SetSpeed, float)
ENGINE_SCENE_CALL(MedaiPlayerTestDemo, ChangeMuteState, bool)

namespace {

std::string RealTime() { return engine::Format("{0}", engine::Time::realtimeSinceStartup()); }
std::string Bool(bool b) { return b ? "True" : "False"; }
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char beyond ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void MedaiPlayerTestDemo::VisitFields(engine::FieldVisitor& v) {
    v.Field("folderInputField", folderInputField);
    v.Field("videoFormats", videoFormats);
    v.Field("videoFolder", videoFolder);
    v.Field("isStreamAssetFileFolder", isStreamAssetFileFolder);
    v.Field("buttons", buttons);
    v.Field("videoFiles", videoFiles);
    v.Field("streamAssetVideoFiles", streamAssetVideoFiles);
    v.Field("infoText", infoText);
    v.Field("videoSoundMute", videoSoundMute);
    v.Field("currentSpeed", currentSpeed);
    v.Field("speedList", speedList);
    v.Field("videoFileInputField", videoFileInputField);
    v.Field("currentVideoName", currentVideoName);
    v.Field("videoPlayer", videoPlayer);
    v.Field("scrMedia", scrMedia);
    v.Field("stateInfoText", stateInfoText);
}

// The buttons are wired first and labelled with their numbers, and the scan then puts file names
// over these. The scan also sets videoFolder to the cache folder, so a folder stored in the scene
// is replaced before the input field shows it.
void MedaiPlayerTestDemo::Start() {
    AddButtonsLister();
    ScanVideoFile(PromotSystem::PromotCache::CachesDir(), false);
    if (scrMedia) scrMedia->loopPointReached.Add(this, [this](engine::VideoPlayer* source) { OnEnd(source); });
    if (folderInputField) {
        // Filling a field without notifying keeps this first value from being treated as an edit.
        folderInputField->SetTextWithoutNotify(videoFolder);
        folderInputField->onEndEdit().Add(this, [this](const std::string& text) { FoldEndEditor(text); });
    }
    if (videoFileInputField) {
        videoFileInputField->SetTextWithoutNotify(currentVideoName);
        videoFileInputField->onEndEdit().Add(this, [this](const std::string& text) { FileEndEditor(text); });
    }
    if (videoSoundMute) {
        // The toggle takes over a mute that is already set on the player. Doing so silently keeps
        // ChangeMuteState from running for it.
        if (scrMedia && PromotSystem::PromotVideoPlayer::GetMute(scrMedia.Get())) videoSoundMute->SetIsOnWithoutNotify(true);
        videoSoundMute->onValueChanged().Add(this, [this](bool flag) { ChangeMuteState(flag); });
    }
}

void MedaiPlayerTestDemo::Update() {
    FreshStateInfo();
    FreshAudioSourceState();
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ExitGame::QuitGame();
}

void MedaiPlayerTestDemo::ScanStreamAssetVideoFiles() {
    // A named copy is needed because ScanVideoFiles takes the folder by reference and may shorten
    // it.
    std::string folder = engine::Application::streamingAssetsPath();
    ScanVideoFiles(streamAssetVideoFiles, folder, videoFormats);
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(engine::Application::streamingAssetsPath(), true); }

void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(PromotSystem::PromotCache::CachesDir(), false); }

// The flag and folder are set before the scan because the scan reads them. The input field is
// filled afterwards, since the scan may have cut a trailing slash from videoFolder.
void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder, bool isStreemFolder) {
    engine::Log::Info(engine::Format("ScanVideoFile. isStreemFolder {0}, Path:({1})", Bool(isStreemFolder), folder));
    isStreamAssetFileFolder = isStreemFolder;
    videoFolder = folder;
    ScanVideoFile();
    if (folderInputField) folderInputField->SetTextWithoutNotify(videoFolder);
}

void MedaiPlayerTestDemo::ScanVideoFile() {
    // A list stored earlier for the streaming assets is used in place of reading the folder; an
    // empty one falls through to the real scan.
    if (isStreamAssetFileFolder && !streamAssetVideoFiles.empty()) {
        videoFiles = streamAssetVideoFiles;
        engine::Log::Info(engine::Format("ScanVideoFile. use streamAssetVideoFiles , count:({0})", videoFiles.size()));
    } else {
        ScanVideoFiles(videoFiles, videoFolder, videoFormats);
    }
    // Labels and clicks both go by index into videoFiles, so the labels must be renewed whenever
    // the list changes.
    FreshButtonText();
}

void MedaiPlayerTestDemo::ScanVideoFiles(std::vector<std::string>& fileList, std::string& folder,
                                         const std::vector<std::string>& videoFormats) {
    // "/a/b/" becomes "/a/b", so that joining with "/" later gives no double slash. A lone "/" is
    // left alone. The caller's own string is changed.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The list is cleared before the folder is checked, so a missing or unreadable folder gives an
    // empty list and not the previous one.
    fileList.clear();
    std::vector<engine::Files::Entry> entries;
    if (engine::Files::IsFolder(folder) && engine::Files::List(folder, entries)) {
        for (const engine::Files::Entry& e : entries) {
            auto dot = e.name.rfind('.');
            if (dot == std::string::npos) continue;
            // "Clip.MP4" gives "mp4", so the entries of videoFormats must be in lower case and
            // without the dot. A name with no dot was skipped above.
            const std::string extension = Lower(e.name.substr(dot + 1));
            if (std::find(videoFormats.begin(), videoFormats.end(), extension) != videoFormats.end())
                fileList.push_back(e.name);
        }
        // Sorting gives the same files the same buttons, whatever order the folder listing comes
        // in.
        std::sort(fileList.begin(), fileList.end());
    }
    engine::Log::Error("ScanVideoFile: " + std::to_string(fileList.size()) + " in Folder" + folder + "->" + RealTime());
}

// Adds a listener on every call, so it belongs in Start, where it runs once.
void MedaiPlayerTestDemo::AddButtonsLister() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (!button) continue;
        // The listener keeps a handle, so a button that is gone by then arrives as null in
        // OnPlayVideoButtonClick and is rejected there.
        engine::Handle<engine::Button> which(button);
        button->onClick().Add(this, [this, which] { OnPlayVideoButtonClick(which.Get()); });
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) label->SetText(std::to_string(i));
    }
}

// With three buttons and two files the third reads "Null". Files beyond the last button are in the
// list but cannot be clicked.
void MedaiPlayerTestDemo::FreshButtonText() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (auto* label = buttons[i]->gameObject()->GetComponentInChildren<engine::Text>())
            label->SetText(i < videoFiles.size() ? videoFiles[i] : "Null");
    }
}

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(engine::Button* evt) {
    // -1 remains when the button is null or not in the list.
    int index = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (evt && buttons[i].Get() == evt) index = static_cast<int>(i);
    // Also catches the buttons labelled "Null", whose index lies past the end of the file list.
    if (index < 0 || index >= static_cast<int>(videoFiles.size())) {
        engine::Log::Error(engine::Format("OnPlayVideoButtonClick. error button Index:({0}/{1}): ", index, videoFiles.size()));
        return;
    }
    const std::string& file = videoFiles[static_cast<std::size_t>(index)];
    const std::string path = videoFolder + "/" + file;
    engine::Log::Info(engine::Format("OnPlayVideoButtonClick. Index:({0}/{1}): ({2}): TempError:({3})", index,
                                     videoFiles.size(), file, path));
    LoadVideo(path);
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& videoName) {
    // The name is stored first because the version without arguments works from currentVideoName.
    currentVideoName = videoName;
    if (videoFileInputField) videoFileInputField->SetTextWithoutNotify(currentVideoName);
    LoadVideo();
}

void MedaiPlayerTestDemo::LoadVideo() {
    engine::Log::Info("LoadVideo:" + currentVideoName + " -> " + RealTime());
    if (!isStreamAssetFileFolder && currentVideoName.starts_with(engine::Application::temporaryCachePath()))
        engine::Log::Info("is temporaryCachePath :" + Bool(isStreamAssetFileFolder));
    std::string path = engine::Files::LocalPath(currentVideoName);
    // A bare name is one of the streaming assets, as the default sample's is.
    const std::string shipped = engine::Application::streamingAssetsPath() + "/" + path;
    // The name as given wins if it exists. Otherwise a relative one such as "a.mp4" is tried as a
    // streaming asset, and only if it exists there; absolute paths are never redirected.
    if (!path.empty() && path.front() != '/' && !engine::Files::Exists(path) && engine::Files::Exists(shipped)) path = shipped;
    if (path.empty() || !engine::Files::Exists(path) || engine::Files::IsFolder(path)) {
        // The video playing goes on; nothing is handed to the player.
        engine::Log::Error("LoadVideo: no video file at '" + currentVideoName + "'");
        return;
    }
    // A file found among the streaming assets is passed by its full path, since the bare name
    // would not lead to it. In other cases the player gets the name as it was entered.
    if (videoPlayer) videoPlayer->SetVideoFilePath(path == shipped ? path : currentVideoName);
}

void MedaiPlayerTestDemo::FoldEndEditor(const std::string& text) {
    // The text is stored even when it names no folder, and nothing is scanned yet. The button list
    // stays that of the last scan until ScanVideoFile runs.
    videoFolder = text;
    if (!engine::Files::IsFolder(text)) engine::Log::Error("FoldEndEditor: no folder at '" + text + "'; a scan of it finds no video");
}

void MedaiPlayerTestDemo::FileEndEditor(const std::string& text) { currentVideoName = text; }

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    engine::Log::Error("ChangeMuteState" + Bool(flag) + " -> " + RealTime());
    PromotSystem::PromotVideoPlayer::SetMute(scrMedia.Get(), flag);
    // Shows the new state at once instead of with the next Update.
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
    if (infoText) infoText->SetText(" -> mute :" + Bool(PromotSystem::PromotVideoPlayer::GetMute(scrMedia.Get())));
}

// Steps through speedList and wraps at its end: with 1, 2 and 4, speed 2 leads to 4 and 4 back to
// 1. The match is exact, so a speed that is not in the list leads to the first entry.
void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    auto at = std::find(speedList.begin(), speedList.end(), currentSpeed);
    float next = speedList.front();
    if (at != speedList.end() && at + 1 != speedList.end()) next = *(at + 1);
    SetSpeed(next);
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    // Remembered even without a player, so that NextSpeed goes on from the right place and the
    // state line can show it.
    currentSpeed = speed;
    if (scrMedia) scrMedia->playbackSpeed = speed;
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    if (scrMedia) scrMedia->isLooping = !scrMedia->isLooping;
}

void MedaiPlayerTestDemo::Play() {
    if (!scrMedia) return;
    // A paused video is stopped first, so the Play that follows is not called on a paused player.
    if (scrMedia->isPaused() && !scrMedia->isPlaying()) scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (scrMedia) scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    if (scrMedia) scrMedia->Stop();
}

// Does no more than Stop: the current name and the file list stay, and LoadVideo can use the name
// again.
void MedaiPlayerTestDemo::UnLoad() { Stop(); }

void MedaiPlayerTestDemo::OnEnd(engine::VideoPlayer* source) {
    engine::Log::Error(engine::Format("Play End: ({0}) -> {1}", source ? source->url : std::string(), RealTime()));
}

void MedaiPlayerTestDemo::FreshStateInfo() {
    if (!stateInfoText) return;
    const engine::VideoPlayer* p = scrMedia.Get();
    if (!p) {
        // Says so openly, because the old text would look like the state of a live player.
        stateInfoText->SetText(" -> no video player");
        return;
    }
    const auto& texture = p->texture();
    // The numbers under Duration are frames, not seconds: frame 30 of 300 reads "(30 / 300)".
    // Speed comes from currentSpeed and not from the player. The texture can be null, and " null"
    // then stands in for its size.
    std::string line = " ->loop " + Bool(p->isLooping) + " ->Szie :(" + std::to_string(p->width()) + " , " +
                       std::to_string(p->height()) + ")" + " -> texture size " +
                       (texture ? std::to_string(texture->width) + "." + std::to_string(texture->height) : std::string(" null")) +
                       " ->Speed :" + engine::Format("{0}", currentSpeed) + " ->Duration :(" + std::to_string(p->frame()) + " / " +
                       std::to_string(p->frameCount()) + ")" + " \n->State :-> isPlaying " + Bool(p->isPlaying()) +
                       "-> isPaused " + Bool(p->isPaused()) + "-> isPrepared " + Bool(p->isPrepared());
    stateInfoText->SetText(line);
}
