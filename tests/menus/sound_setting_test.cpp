// The sound switches over extra audio sources: freezes, the switches themselves, scene changes,
// the title's toggles across runs and the sources a SoundSetting_AudioSource registers.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/audio/audio_controller.h"
#include "engine/core/temp_folder.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "support/screen_clicks.h"
#include "menus/cover.h"
#include "menus/help.h"
#include "menus/sound_setting.h"
#include "menus/sound_setting_audio_source.h"
#include "support/engine_fixture.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

// Sources are registered through SoundSetting's static functions, so most tests need no setting
// object in the scene. The list is shared as well, and the tests that check its size count on
// starting with no live sources from an earlier test.
class SoundSettingTest : public testing_support::EngineFixture {
protected:
    // Resets input and restores the log echo before the base fixture goes, so neither carries over
    // into the next test.
    void TearDown() override {
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // A looping source that plays from the start.
    static AudioSource* Playing(const std::string& name, const char* clip = "keyborad", bool loop = true) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = loop;
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a pointer.
        EXPECT_TRUE(source->Play());
        return source;
    }
    // The object passed in identifies the freeze: UnFreezeTime must get the same one to end it.
    static void Freeze(GameObject* lock) { TimeManager::FreezeTime(lock); }
};

TEST_F(SoundSettingTest, AFreezePausesTheMarkedSourcesAndResumesThemWhilePlainOnesPlayOn) {
    AudioSource* engineSound = Playing("Engine");
    AudioSource* click = Playing("Click");
    // The second argument marks a source as one that stops with time; the click below gets false
    // and has to play through the freeze.
    SoundSetting::AdditionSoundAudio(engineSound, true);
    SoundSetting::AdditionSoundAudio(click, false);
    ASSERT_TRUE(SoundSetting::TimeFreezeChecker) << "registering made the watcher";
    Step(2);
    EXPECT_TRUE(engineSound->isPlaying());

    GameObject* lock = GameObject::Create("Pause");
    Freeze(lock);
    // The freeze is not checked at once: two frames pass after it, and again after the release, so
    // the watcher has had its turn.
    Step(2);
    EXPECT_TRUE(engineSound->isPaused());
    EXPECT_TRUE(engineSound->mute());
    EXPECT_TRUE(click->isPlaying()) << "a plain source plays on";
    TimeManager::UnFreezeTime(lock);
    Step(2);
    EXPECT_TRUE(engineSound->isPlaying()) << "resumed when time runs again";
    EXPECT_FALSE(engineSound->mute());
}

// Sound off pauses every playing extra source; sound on resumes the plain ones, but nothing that
// had stopped or ended before (a one-shot, a lift stopped at its rail's end) starts again.
TEST_F(SoundSettingTest, SoundOffPausesAllAndSoundOnResumesOnlyWhatItPaused) {
    // Four sources for four fates: keys is plain, engineSound is marked for freezes, lift is
    // stopped by hand, and oneShot doesn't loop and ends by itself.
    AudioSource* keys = Playing("Keys");
    AudioSource* engineSound = Playing("Engine");
    AudioSource* lift = Playing("Lift");
    AudioSource* oneShot = Playing("Click", "click", false);
    SoundSetting::AdditionSoundAudio({keys, lift, oneShot}, false);
    SoundSetting::AdditionSoundAudio(engineSound, true);
    // Longer than the 0.04 s click, so the one-shot has ended on its own before the sound is
    // switched off.
    StepSeconds(0.2);
    lift->Stop();
    ASSERT_FALSE(oneShot->isPlaying()) << "the 0.04 s click is over";

    // True means sound off. The call both stores the switch in Main and pauses the sources, and no
    // frame runs before the checks, so it has to act immediately.
    SoundSetting::SetMixerMuted(true);
    EXPECT_FALSE(Main::Sington()->isSoundOn());
    EXPECT_TRUE(keys->isPaused());
    EXPECT_TRUE(engineSound->isPaused());
    SoundSetting::SetMixerMuted(false);
    EXPECT_TRUE(keys->isPlaying());
    EXPECT_TRUE(engineSound->isPlaying()) << "time is not frozen";
    EXPECT_FALSE(lift->isPlaying()) << "stopped stays stopped";
    EXPECT_FALSE(oneShot->isPlaying()) << "ended stays ended";

    // During a freeze, sound on leaves the marked sources muted until the freeze ends.
    SoundSetting::SetMixerMuted(true);
    // The freeze starts while the sound is off and lasts beyond the moment it comes back on. The
    // engine sound then has two reasons to be silent, and removing one must not be enough to start
    // it.
    GameObject* lock = GameObject::Create("Pause");
    Freeze(lock);
    Step(2);
    SoundSetting::SetMixerMuted(false);
    Step(2);
    EXPECT_TRUE(keys->isPlaying());
    EXPECT_TRUE(engineSound->mute());
    EXPECT_FALSE(engineSound->isPlaying());
    // With the sound on and time running, both conditions are met, and the marked source resumes.
    TimeManager::UnFreezeTime(lock);
    Step(2);
    EXPECT_TRUE(engineSound->isPlaying());
}

TEST_F(SoundSettingTest, ASourceIsListedOnceAndRegisteringAListAppliesTheSwitchToAllOfIt) {
    AudioSource* a = Playing("A");
    AudioSource* b = Playing("B");
    SoundSetting::AdditionSoundAudio(a, false);
    SoundSetting::AdditionSoundAudio(a, false);
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 1u);
    // Changes the stored value alone, so a plays on until the next registration applies the
    // switch.
    Main::Sington()->SetIsSoundOn(false);  // stored, not yet applied
    // The list mixes a known source with a new one: the size grows from 1 to 2, yet both have to
    // be silenced.
    SoundSetting::AdditionSoundAudio({a, b}, false);
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 2u);
    EXPECT_TRUE(a->mute()) << "listed before, muted all the same";
    EXPECT_TRUE(b->isPaused());
    // Destroyed at once and not at the frame's end, so the next registration already finds a dead
    // entry. Dropping A and adding C keeps the size at 2; without the drop it would be 3.
    engine::DestroyImmediate(a->gameObject());
    SoundSetting::AdditionSoundAudio(Playing("C"), false);
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 2u) << "the destroyed one was dropped";
}

// After a scene change the stored switches are applied again, and a menu scene starts "music".
TEST_F(SoundSettingTest, TheSwitchesApplyAgainAfterASceneChange) {
    auto* tune = GameObject::Create("Tune")->AddComponent<AudioSource>();
    // The source has to outlive the scene loads below, as its state is checked after each of them.
    engine::DontDestroyOnLoad(tune->gameObject());
    tune->clip = "music";
    tune->loop = true;
    tune->Play();
    SoundSetting::AdditionMusicAudio(tune);
    Step(2);
    // The source is still audible right after this, which proves that the later muting comes from
    // the scene change and not from the setter.
    Main::Sington()->SetIsMuiscOn(false);  // stored only
    EXPECT_FALSE(tune->mute());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("LeaveGameLoading").IsValid());
    Step(2);
    EXPECT_TRUE(tune->mute()) << "the stored music switch reached the music list";
    EXPECT_TRUE(tune->isPaused());

    // Switched back on before a menu scene loads, so that load has two effects to show: the
    // controller starts "music", and the paused tune plays again.
    Main::Sington()->SetIsMuiscOn(true);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CarSelect").IsValid());
    Step(2);
    EXPECT_TRUE(engine::AudioController::IsPlaying("music"));
    EXPECT_TRUE(tune->isPlaying());
}

TEST_F(SoundSettingTest, TogglingFromOneSettingRefreshesTheOthers) {
    // Builds a setting from two bare toggles and fills in its fields before any frame runs. The
    // Step() after both are made gives them a frame to start in.
    auto makeSetting = [](const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* sound = GameObject::Create(name + "Sound")->AddComponent<engine::Toggle>();
        auto* music = GameObject::Create(name + "Music")->AddComponent<engine::Toggle>();
        auto* setting = go->AddComponent<SoundSetting>();
        setting->sound = sound;
        setting->music = music;
        return setting;
    };
    SoundSetting* menu = makeSetting("Menu");
    SoundSetting* panel = makeSetting("Panel");
    Step();
    // Called directly on one setting, it turns the sound off from its initial on state; the other
    // panel's toggle has to follow without being touched.
    menu->OnSoundToggle();
    EXPECT_FALSE(Main::Sington()->isSoundOn());
    EXPECT_FALSE(panel->sound->isOn());
    // Setting the toggle stands in for a player's click and has to reach Main through the toggle's
    // change handling. The first menu's own toggle is then checked after an explicit refresh.
    panel->music->SetIsOn(false);  // the player unticks music on the other panel
    EXPECT_FALSE(Main::Sington()->isMuiscOn());
    menu->ForceAllFreshState();
    EXPECT_FALSE(menu->music->isOn());
}

// A child added as another goes is still registered: the gone one is forgotten before counting.
TEST_F(SoundSettingTest, AChildAddedAsAnotherGoesIsRegistered) {
    GameObject* parent = GameObject::Create("Lifts");
    auto* watcher = parent->AddComponent<SoundSetting_AudioSource>();
    // With this set, the watcher looks through its own children during frames and registers their
    // sources, so the test itself never calls AdditionSoundAudio.
    watcher->autoDetectSelfChild = true;
    watcher->muteInTimeFreeze = false;
    auto addLift = [parent](const std::string& name) {
        AudioSource* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->transform()->SetParent(parent->transform());
        return source;
    };
    // Compares the pointers held by the list's handles, so it tells whether this very source is
    // registered, whatever its name.
    auto listed = [](AudioSource* s) {
        for (const auto& h : SoundSetting::additionSoundList)
            if (h.Get() == s) return true;
        return false;
    };
    AudioSource* first = addLift("Lift1");
    Step();
    EXPECT_TRUE(listed(first));
    // One child goes and another comes between two frames, so the child count is 1 both times. A
    // watcher comparing counts alone would see no change and miss Lift2.
    engine::DestroyImmediate(first->gameObject());
    AudioSource* second = addLift("Lift2");
    Step();
    EXPECT_TRUE(listed(second));
    EXPECT_EQ(watcher->childTransforms.size(), 1u) << "each child examined once";
}

// The title's switches, set by clicks in one run of the program, hold in the next run on the same
// data folder; that run's car button goes straight to the garage after the first run's help.
TEST_F(SoundSettingTest, TheTitlesTogglesAndTheHelpVisitHoldInTheNextRun) {
    // Starts from a session without input events. The title is loaded here just to learn where its
    // buttons lie on the screen; the clicks themselves are made in the child process.
    RestartWithTimeline(R"({"events": []})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
    Step(2);
    engine::Vector2 soundAt, musicAt, carAt;
    ASSERT_TRUE(testing_support::ScreenPointOf("SoundToggle", soundAt));
    ASSERT_TRUE(testing_support::ScreenPointOf("MusicToggle", musicAt));
    ASSERT_TRUE(testing_support::ScreenPointOf("CarButton", carAt));
    // Writes a press at the given frame and a release one frame later as two timeline events:
    // frame 5 gives down at 5 and up at 6. The clicks are five frames apart, so they don't
    // overlap.
    auto click = [](long frame, engine::Vector2 p) {
        return "{\"frame\": " + std::to_string(frame) + ", \"pointer\": \"down\", \"x\": " + std::to_string(p.x) +
               ", \"y\": " + std::to_string(p.y) + "}, {\"frame\": " + std::to_string(frame + 1) +
               ", \"pointer\": \"up\"}";
    };
    const std::string path = std::string(TEST_BINARY_DIR) + "/title-switches-timeline.json";
    {
        // The inner block closes the stream, and with it flushes the file, before the child
        // process reads it.
        std::ofstream file(path, std::ios::trunc);
        file << "{\"events\": [" << click(5, soundAt) << ", " << click(10, musicAt) << ", " << click(15, carAt)
             << "]}";
    }
    // A fresh folder, so the first run finds no earlier settings or help visit. It has to stay
    // alive to the end of the test, because this process opens the same folder later.
    engine::TempFolder data("title-switches");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Replaces the forked copy with the real game program, so the first run shares no memory
        // with this one and can pass on its state through the data folder alone. The 200 frames
        // leave time after the last click at frame 15. The closing null is cast because a variadic
        // call doesn't convert it to a pointer.
        execl(GAME_PROGRAM, GAME_PROGRAM, "--headless", "--scene", "Cover", "--input", path.c_str(), "--data-dir",
              data.Path().c_str(), "--frames", "200", "--assets", PROJECT_SOURCE_ASSETS, static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the copy without running the exit handlers or
        // the rest of the tests inherited from the parent, and 127 then fails the status check
        // below.
        _exit(127);
    }
    int status = 0;
    // Waits for the first run to finish, so its saved values are complete before they are read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    // The next run: its progress store reads the same folder.
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.Path()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowHelp"), 1) << "the first run's car button opened the help";
    // Main may still hold values from earlier in this process, so the settings are read again from
    // the preferences just opened.
    Main::Sington()->LoadSetting();
    // Clears the static value this process may carry, so that it can't stand in for the stored
    // "ShowHelp" when the car button is clicked.
    Help::showHelp = 0;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
    Step(2);
    Cover* cover = engine::FindObjectOfType<Cover>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->sound->isOn());
    EXPECT_FALSE(cover->music->isOn());
    EXPECT_FALSE(engine::AudioController::IsPlaying("music"));
    ASSERT_TRUE(testing_support::Click("CarButton"));
    // Gives the change to the garage up to 180 frames, and the check after it fails if another
    // scene is still active.
    for (int i = 0; i < 60 * 3 && testing_support::ActiveScene() != "CarSelect"; ++i) Step();
    EXPECT_EQ(testing_support::ActiveScene(), "CarSelect");
}

}  // namespace
