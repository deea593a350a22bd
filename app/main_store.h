#pragma once
// The player progress store: coins, current level, selected car and the music and sound switches,
// kept in step with the preferences; it also plays the game's sounds and music by name.

#include <string>

#include "engine/audio/audio_object.h"
#include "engine/core/core.h"

class Main : public engine::Component {
    ENGINE_COMPONENT(Main)
public:
    // The one store of the run, made on first use.
    static Main* Sington();

    bool isMuiscOn() const { return _isMuiscOn; }
    void SetIsMuiscOn(bool on);
    bool isSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool on);

    void SaveSetting();
    void LoadSetting();
    // Adds (or, when negative, spends) coins and stores the total; the total saturates at the int limits.
    void ChangeCoin(int value);
    void SetNewNowLevel();
    void SetNowCar();

    void PlayMusic(const std::string& musicname);
    // Null when sound is off or the sound cannot be played.
    engine::AudioObject* Play2DSound(const std::string& soundname, float volume = 1, float pitch = 1, float delay = 0,
                                     float starttime = 0);
    engine::AudioObject* PlaySound(const std::string& soundname, engine::Vector3 sposition, engine::Transform* parent,
                                   float volume = 1, float pitch = 1, float delay = 0, float starttime = 0);

    static bool DebugVersion() { return false; }
    // Keyboard driving was meant for the desktop editor; this build always runs on a desktop with
    // a keyboard (the mouse stands in for touches), so the keyboard paths are always on.
    static bool PcEditor() { return true; }
    void MoreGames();
    void Load() {}
    void Save() {}

    void Awake() override;
    void Start() override;

    int coins = 0;
    int nowLevel = 1;
    std::string nowCar = "Car1";
    int boostmax = 9;
    int oilmax = 9;
    int empmax = 9;
    int TotalLevelCount = 40;

private:
    static bool ReadSwitch(const std::string& key);

    bool _isMuiscOn = true;
    bool _isSoundOn = true;
    static inline engine::Handle<Main> _mainSington;
};
