/*
 * Carries the two stored switches in Main to the registered audio sources. Registration goes
 * through AddToList, which gives a new source the switch's present state; later changes go through
 * SetMixerMuted or SetMusicMuted, which store the switch first and then walk the lists with
 * ToggleMute. Every started instance, the watcher included, polls for a freeze or a new scene in
 * Update and applies the lists again. The lists and the last handled freeze state are static, so
 * all instances share them.
 */
#include "menus/sound_setting.h"

#include <algorithm>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(SoundSetting, "SoundSetting", engine::Component, ENGINE_METHOD(SoundSetting, OnSoundToggle),
                          ENGINE_METHOD(SoundSetting, OnMusicToggle), ENGINE_METHOD(SoundSetting, FreshState),
                          ENGINE_METHOD(SoundSetting, ForceAllFreshState))

namespace {
// The lists and the watcher belong to one run of the engine.
[[maybe_unused]] const int kResetHook =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        SoundSetting::soundSettingList.clear();
        SoundSetting::additionSoundList.clear();
        SoundSetting::additionSoundMuteInTimeFreezeList.clear();
        SoundSetting::additionMusicList.clear();
        SoundSetting::preNotMuteTimeFreeze = false;
        SoundSetting::TimeFreezeChecker = nullptr;
    });

engine::AudioSource* Source(engine::AudioSource* s) { return s; }
engine::AudioSource* Source(const engine::Handle<engine::AudioSource>& h) { return h.Get(); }

template <typename List>
void ToggleEach(const List& list, bool mute) {
    for (const auto& entry : list) {
        engine::AudioSource* source = Source(entry);
        // A source already in the wanted state is passed over whole, so applying the same switch
        // twice never resumes a source that something else paused.
        if (!source || source->mute() == mute) continue;
        source->SetMute(mute);
        if (mute && source->isPlaying())
            source->Pause();
        else if (!mute && !source->isPlaying())
            source->UnPause();
    }
}

bool Listed(const SoundSetting::SourceList& list, const engine::AudioSource* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& h) { return h.Get() == item; });
}
}  // namespace

bool SoundSetting::MixerMuted() { return !Main::Sington()->isSoundOn(); }

void SoundSetting::SetMixerMuted(bool value) {
    Main::Sington()->SetIsSoundOn(!value);
    ToggleMute(additionSoundList, value);
    // Turning sound on during a freeze leaves this list muted; CheckTimeScaleAdditionMixerMuted
    // opens it once the freeze ends.
    if (value)
        ToggleMute(additionSoundMuteInTimeFreezeList, true);
    else if (!IsTimeFreeze())
        ToggleMute(additionSoundMuteInTimeFreezeList, false);
}

bool SoundSetting::MusicMuted() { return !Main::Sington()->isMuiscOn(); }

void SoundSetting::SetMusicMuted(bool value) {
    Main::Sington()->SetIsMuiscOn(!value);
    ToggleMute(additionMusicList, MusicMuted());
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

void SoundSetting::AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze) {
    if (!audio) {
        engine::Log::Error("SoundSetting.AdditionSoundAudio: the audio source is null; nothing registered");
        return;
    }
    CheckTimeFreezeCheckerManager();
    AddToList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, audio, MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const std::vector<engine::AudioSource*>& audios, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    AddToList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, audios, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(engine::AudioSource* audio) {
    if (!audio) {
        engine::Log::Error("SoundSetting.AdditionMusicAudio: the audio source is null; nothing registered");
        return;
    }
    CheckTimeFreezeCheckerManager();
    AddToList(additionMusicList, audio, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const std::vector<engine::AudioSource*>& audios) {
    CheckTimeFreezeCheckerManager();
    AddToList(additionMusicList, audios, MusicMuted());
}

void SoundSetting::ToggleMute(const SourceList& list, bool mute) { ToggleEach(list, mute); }

void SoundSetting::ToggleMute(const std::vector<engine::AudioSource*>& list, bool mute) { ToggleEach(list, mute); }

void SoundSetting::AddToList(SourceList& list, engine::AudioSource* item, bool mute) {
    RemoveNullElement(list);
    // A repeated registration ends here, so it neither doubles the entry nor touches the mute
    // state.
    if (!item || Listed(list, item)) return;
    list.emplace_back(item);
    item->SetMute(mute);
}

void SoundSetting::AddToList(SourceList& list, const std::vector<engine::AudioSource*>& items, bool mute) {
    RemoveNullElement(list);
    // Each check sees the entries added just before it, so a pointer given twice is stored once.
    for (engine::AudioSource* item : items)
        if (item && !Listed(list, item)) list.emplace_back(item);
    // Unlike the single form, this goes through ToggleMute, so a playing source is paused as well
    // when it becomes muted.
    ToggleMute(items, mute);
}

void SoundSetting::RemoveNullElement(SourceList& list) {
    std::erase_if(list, [](const auto& h) { return !h; });
}

void SoundSetting::CheckTimeFreezeCheckerManager() {
    // One watcher serves all callers; should it be destroyed, its handle is empty and the next
    // call makes another.
    if (TimeFreezeChecker) return;
    engine::GameObject* go = engine::GameObject::Create(kWatcherName);
    TimeFreezeChecker = go->AddComponent<SoundSetting>();
    engine::DontDestroyOnLoad(go);
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    // With sound off the list is muted anyway. preNotMuteTimeFreeze keeps its old value, so Update
    // calls again each frame and catches up once sound is back on.
    if (MixerMuted()) return;
    preNotMuteTimeFreeze = IsTimeFreeze();
    ToggleMute(additionSoundMuteInTimeFreezeList, preNotMuteTimeFreeze);
}

// Stores without refreshing any toggle, so if FreshState's SetIsOn reports a change back here, the
// call ends by storing the same value instead of looping.
void SoundSetting::OnSound(bool ison) {
    DebugLine("sound toggle " + engine::ToText(ison));
    SetMixerMuted(!ison);
}

void SoundSetting::OnMusic(bool ison) {
    DebugLine("music toggle " + engine::ToText(ison));
    SetMusicMuted(!ison);
}

void SoundSetting::OnSoundToggle() {
    // The button path brings no new value, so it inverts the stored one: with sound on, MixerMuted
    // gives false and SetMixerMuted(true) turns it off.
    SetMixerMuted(!MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    SetMusicMuted(!MusicMuted());
    ForceAllFreshState();
}

void SoundSetting::FreshState() {
    DebugLine("refresh");
    if (sound) sound->SetIsOn(!MixerMuted());
    if (music) music->SetIsOn(!MusicMuted());
}

void SoundSetting::ForceAllFreshState() {
    std::erase_if(soundSettingList, [](const auto& h) { return !h; });
    // A refresh may set a toggle whose handler changes the list's neighbours; walk a copy.
    const auto instances = soundSettingList;
    for (const auto& instance : instances)
        if (instance) instance->FreshState();
}

void SoundSetting::Init() {
    // A second call would add the toggle listeners again and run every change twice.
    if (hasInit) return;
    hasInit = true;
    CheckTimeFreezeCheckerManager();
    if (addChangeEventListener) {
        if (sound) sound->onValueChanged().Add(this, [this](bool on) { OnSound(on); });
        if (music) music->onValueChanged().Add(this, [this](bool on) { OnMusic(on); });
    }
    FreshState();
    FreshStaticList();
}

void SoundSetting::FreshStaticList() {
    viewAdditionSoundList = &additionSoundList;
    viewAdditionSoundMuteInTimeFreezeList = &additionSoundMuteInTimeFreezeList;
    viewAdditionMusicList = &additionMusicList;
}

void SoundSetting::CheckMasterAudion() {
    std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene == nowScene) return;
    nowScene = scene;
    // Writes each switch back unchanged: the value is the same, but the setters walk the lists
    // again for the new scene. nowScene starts empty, so the first Update under a named scene does
    // this too.
    SetMusicMuted(MusicMuted());
    SetMixerMuted(MixerMuted());
}

void SoundSetting::Start() {
    soundSettingList.emplace_back(this);
    Init();
}

void SoundSetting::Update() {
    // The compared flag is static, so the first instance to update handles a change and the others
    // find nothing left to do.
    if (preNotMuteTimeFreeze != IsTimeFreeze()) CheckTimeScaleAdditionMixerMuted();
    CheckMasterAudion();
}

void SoundSetting::DebugLine(const std::string& what) const {
    if (debugLog)
        engine::Log::Error("SoundSetting '" + name() + "': " + what + " at " +
                           engine::ToText(engine::Time::realtimeSinceStartup()));
}

void SoundSetting::VisitFields(engine::FieldVisitor& v) {
    v.Field("debugLog", debugLog);
    v.Field("addChangeEventListener", addChangeEventListener);
    v.Field("music", music);
    v.Field("sound", sound);
}
