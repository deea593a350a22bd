#pragma once
// The sound and music switches as they reach audio sources of their own (a looping engine, a
// keyboard, a lift, a button click): three lists of extra sources, muted, paused and resumed with
// the stored switches; the time-freeze list also falls silent while the game's time is frozen. A
// SoundSetting in a menu binds two UI toggles to the switches; one without toggles, made on first
// use and kept across scene loads, watches the freeze and the scene changes for the whole run.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/toggle.h"

class SoundSetting : public engine::Component {
    ENGINE_COMPONENT(SoundSetting)
public:
    using SourceList = std::vector<engine::Handle<engine::AudioSource>>;
    static constexpr const char* kWatcherName = "SoundsTimeFreezeChecker";

    bool debugLog = false;
    bool addChangeEventListener = true;
    engine::Handle<engine::Toggle> music;
    engine::Handle<engine::Toggle> sound;

    static inline std::vector<engine::Handle<SoundSetting>> soundSettingList;
    static inline SourceList additionSoundList;
    static inline SourceList additionSoundMuteInTimeFreezeList;
    static inline SourceList additionMusicList;
    // The instance's look at the static lists, for the developer's inspector.
    const SourceList* viewAdditionSoundList = nullptr;
    const SourceList* viewAdditionSoundMuteInTimeFreezeList = nullptr;
    const SourceList* viewAdditionMusicList = nullptr;
    bool hasInit = false;
    static inline bool preNotMuteTimeFreeze = false;
    static inline engine::Handle<SoundSetting> TimeFreezeChecker;
    std::string nowScene;

    static bool MixerMuted();
    // Stores the sound switch and applies it to the plain and time-freeze lists (the latter stay
    // muted while time is frozen).
    static void SetMixerMuted(bool value);
    static bool MusicMuted();
    // Stores the music switch (which stops or starts "music") and applies it to the music list.
    static void SetMusicMuted(bool value);
    static bool IsTimeFreeze();

    static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const std::vector<engine::AudioSource*>& audios, bool muteInTimeFreeze);
    static void AdditionMusicAudio(engine::AudioSource* audio);
    static void AdditionMusicAudio(const std::vector<engine::AudioSource*>& audios);

    // Sources whose mute state differs are set; muting pauses a playing one, un-muting resumes a
    // paused one (a stopped or finished source stays silent).
    static void ToggleMute(const SourceList& list, bool mute);
    static void ToggleMute(const std::vector<engine::AudioSource*>& list, bool mute);
    // A new source is listed with 'mute' as its mute state; its playing state is left alone.
    static void AddToList(SourceList& list, engine::AudioSource* item, bool mute);
    // Lists the new ones, then applies 'mute' to all given sources, listed before or not.
    static void AddToList(SourceList& list, const std::vector<engine::AudioSource*>& items, bool mute);
    static void RemoveNullElement(SourceList& list);
    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();

    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSoundToggle();
    void OnMusicToggle();
    void FreshState();
    void ForceAllFreshState();
    void Init();
    void FreshStaticList();
    void CheckMasterAudion();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void DebugLine(const std::string& what) const;
};
