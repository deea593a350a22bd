/*
 * Keeps the player's progress in memory and writes it to PlayerPrefs through small save methods.
 * Sington gives the store for the whole run, creating it when there is none; Awake fills its
 * fields from the preferences and Start keeps it across scene loads. A Main placed in a scene may
 * exist beside it and relays coin changes to it. The sound and music methods check the two
 * switches before they reach the AudioController.
 */
#include "app/main_store.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "engine/audio/audio_controller.h"
#include "engine/core/scene_event.h"
#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(Main, "Main", engine::Component, ENGINE_METHOD(Main, LoadSetting),
                          ENGINE_METHOD(Main, SaveSetting), ENGINE_METHOD(Main, SetNewNowLevel),
                          ENGINE_METHOD(Main, SetNowCar), ENGINE_METHOD(Main, MoreGames), ENGINE_METHOD(Main, Load),
                          ENGINE_METHOD(Main, Save))
// Scenes pay coins through it (the offer wall's reward register).
ENGINE_SCENE_CALL(Main, ChangeCoin, int)

Main* Main::Sington() {
    // The handle tests false when its object is gone, so the next call then builds a new store
    // from the preferences.
    if (!_mainSington) {
        auto* go = engine::GameObject::Create("Main");
        _mainSington = go->AddComponent<Main>();
        _mainSington->LoadSetting();
    }
    return _mainSington.Get();
}

void Main::Awake() {
    const std::pair<const char*, int> items[] = {{"Boost", boostmax}, {"Oil", oilmax}, {"Emp", empmax}};
    // Only a missing count is filled with its maximum; a stored Boost of 3 stays 3 on later runs.
    for (const auto& [key, max] : items)
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, max);
    nowLevel = PlayerPrefs::GetInt("NowLevel", 1);
    nowCar = PlayerPrefs::GetString("NowCar", "Car1");
    PlayerPrefs::SetInt("BoostMax", boostmax);
    PlayerPrefs::SetInt("OilMax", oilmax);
    PlayerPrefs::SetInt("EmpMax", empmax);
    LoadSetting();
    coins = PlayerPrefs::GetInt("Coin", 0);
}

void Main::Start() {
    // Only the run's store is kept; a Main placed in a scene is not marked here.
    if (_mainSington.Get() == this) engine::DontDestroyOnLoad(gameObject());
}

void Main::SetIsMuiscOn(bool on) {
    _isMuiscOn = on;
    Sington()->SaveSetting();
    // Without an audio controller the switch is still saved, but there is no music to stop or
    // start.
    if (!engine::AudioController::DoesInstanceExist()) return;
    if (!on)
        engine::AudioController::StopMusic();
    else if (!engine::AudioController::IsPlaying("music"))
        PlayMusic("music");
}

void Main::SetIsSoundOn(bool on) {
    _isSoundOn = on;
    Sington()->SaveSetting();
}

void Main::SaveSetting() {
    PlayerPrefs::SetString("isMuiscOn", engine::ToText(_isMuiscOn));
    PlayerPrefs::SetString("isSoundOn", engine::ToText(_isSoundOn));
}

void Main::LoadSetting() {
    _isMuiscOn = ReadSwitch("isMuiscOn");
    _isSoundOn = ReadSwitch("isSoundOn");
}

// Only this store writes the switches, so anything but a boolean word is damage: it reads as on.
bool Main::ReadSwitch(const std::string& key) {
    // A key that was never stored reads as on. Outer spaces and letter case do not matter, so "
    // False " turns the switch off, while a blank text ends in the warning below.
    std::string text = PlayerPrefs::GetString(key, "true");
    std::string word = text;
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    word.erase(word.begin(), std::find_if(word.begin(), word.end(), notSpace));
    // The reverse search finds the last character that is not a space, and base() points just past
    // it, so only the trailing spaces are erased.
    word.erase(std::find_if(word.rbegin(), word.rend(), notSpace).base(), word.end());
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") return true;
    if (word == "false") return false;
    engine::Log::Warning("Main: stored switch \"" + key + "\" holds \"" + text + "\", not True or False; read as on");
    return true;
}

void Main::ChangeCoin(int value) {
    // One placed in a scene, for the scene's calls, relays to the run's store.
    if (Main* store = Sington(); store != this) {
        // The placed component's own 'coins' is not updated by the relay; read the total from
        // Sington().
        store->ChangeCoin(value);
        return;
    }
    // The sum is made in 64 bits because int overflow is undefined: 2147483000 plus 1000 is held
    // at 2147483647. Nothing stops the total at 0, so 50 coins and a value of -80 give -30; a
    // caller that spends must check the balance first.
    std::int64_t sum = static_cast<std::int64_t>(coins) + value;
    coins = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    PlayerPrefs::SetInt("Coin", coins);
}

// Stores the field as it stands, so nowLevel must be set before the call; SetNowCar works the same
// way with nowCar.
void Main::SetNewNowLevel() { PlayerPrefs::SetInt("NowLevel", nowLevel); }

void Main::SetNowCar() { PlayerPrefs::SetString("NowCar", nowCar); }

void Main::PlayMusic(const std::string& musicname) {
    if (_isMuiscOn) engine::AudioController::PlayMusic(musicname);
}

engine::AudioObject* Main::Play2DSound(const std::string& soundname, float volume, float pitch, float delay,
                                       float starttime) {
    // Sound that is off gives null just like a failed play, so callers must test the result before
    // using it.
    if (!_isSoundOn) return nullptr;
    engine::AudioObject* sound = engine::AudioController::Play(soundname, volume, delay, starttime);
    if (!sound) return nullptr;
    sound->SetPitch(pitch);
    // Either source may be null. Both are set, so the sound stays flat whichever of them plays.
    for (engine::AudioSource* source : {sound->primaryAudioSource(), sound->secondaryAudioSource()})
        if (source) source->spatialBlend = 0;
    return sound;
}

engine::AudioObject* Main::PlaySound(const std::string& soundname, engine::Vector3 sposition,
                                     engine::Transform* parent, float volume, float pitch, float delay,
                                     float starttime) {
    if (!_isSoundOn) return nullptr;
    // Unlike Play2DSound, this passes a position and parent and leaves the spatial blend alone.
    engine::AudioObject* sound = engine::AudioController::Play(soundname, sposition, parent, volume, delay, starttime);
    if (sound) sound->SetPitch(pitch);
    return sound;
}

void Main::MoreGames() { engine::Log::Info("MoreGames"); }
