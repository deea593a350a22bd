/*
 * Tests Main, which keeps coins, level, car and sound switches in PlayerPrefs and plays sounds
 * through the audio controller. Main::Sington() creates the store on its first call and reads the
 * preferences then, so a test that needs stored values writes them before that call. Changes are
 * checked both in the store's fields and under the preference keys. Tests that expect sound call
 * AddAudio first, since the fixture does not supply a controller with sounds.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/core/core.h"
#include "engine/prefs/player_prefs.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;

class MainStoreTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Stops only the echo to stderr. A LogCapture still receives the messages, so a test can be
    // quiet and check its warnings too.
    void Quiet() { engine::Log::SetEchoToStderr(false); }

    engine::AudioController* AddAudio() {
        auto* controller = engine::GameObject::Create("AudioController")->AddComponent<engine::AudioController>();
        // Sounds are looked up by these names, so a new test sound has to be added here before the
        // store can play it.
        controller->sounds = {{"music", "music", 1}, {"click", "click", 1}, {"whoosh", "whoosh", 1}};
        return controller;
    }
};

TEST_F(MainStoreTest, FirstRunOnACleanDeviceSeedsTheDefaults) {
    Main* store = Main::Sington();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->coins, 0);
    EXPECT_EQ(store->nowLevel, 1);
    EXPECT_EQ(store->nowCar, "Car1");
    EXPECT_TRUE(store->isMuiscOn());
    EXPECT_TRUE(store->isSoundOn());
    EXPECT_EQ(store->TotalLevelCount, 40);
    for (const char* key : {"Boost", "Oil", "Emp", "BoostMax", "OilMax", "EmpMax"}) {
        // HasKey shows that the 9 was really written, not just supplied as a default when read.
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key), 9) << key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin")) << "read, not written, at creation";
}

TEST_F(MainStoreTest, ALaterRunKeepsStoredProgressAndRewritesOnlyTheMaxima) {
    // Whether the key exists decides the seeding, not its value. A stored 0 is a used-up supply
    // and must not be refilled to 9, while the missing "Emp" is seeded.
    PlayerPrefs::SetInt("Boost", 0);
    PlayerPrefs::SetInt("Oil", 4);
    PlayerPrefs::SetInt("BoostMax", 2);
    PlayerPrefs::SetInt("Coin", 1250);
    PlayerPrefs::SetInt("NowLevel", 7);
    PlayerPrefs::SetString("NowCar", "Car3");
    PlayerPrefs::SetString("isMuiscOn", "False");

    Main* store = Main::Sington();
    EXPECT_EQ(PlayerPrefs::GetInt("Boost"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Oil"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Emp"), 9);
    // The maxima do not follow that rule: the stored 2 is replaced by 9 at creation, so a changed
    // maximum reaches players who already have data.
    EXPECT_EQ(PlayerPrefs::GetInt("BoostMax"), 9);
    EXPECT_EQ(store->coins, 1250);
    EXPECT_EQ(store->nowLevel, 7);
    EXPECT_EQ(store->nowCar, "Car3");
    EXPECT_FALSE(store->isMuiscOn());
    EXPECT_TRUE(store->isSoundOn());
}

TEST_F(MainStoreTest, OneStoreKeptAcrossSceneLoads) {
    // Placed before the first Sington() call, so the test would notice if the store adopted an
    // existing Main instead of making its own.
    auto* handPlaced = engine::GameObject::Create("Placed")->AddComponent<Main>();
    Main* store = Main::Sington();
    EXPECT_NE(store, handPlaced) << "a Main placed by hand is not the store";
    EXPECT_EQ(Main::Sington(), store);
    EXPECT_EQ(store->gameObject()->name(), "Main");
    Step();
    EXPECT_EQ(store->gameObject()->sceneHandle(), engine::World::kDontDestroyOnLoadScene);
}

TEST_F(MainStoreTest, StoredSwitchTextsReadCaseInsensitivelyAndAnythingElseAsOn) {
    struct Case {
        const char* stored;
        bool on;
        bool warned;
    } cases[] = {{"True", true, false},  {"true", true, false},  {"TRUE", true, false}, {"False", false, false},
                 {"false", false, false}, {" false ", false, false}, {"yes", true, true},  {"0", true, true},
                 {"", true, true}};
    Quiet();
    Main* store = Main::Sington();
    for (const Case& c : cases) {
        PlayerPrefs::SetString("isMuiscOn", c.stored);
        PlayerPrefs::SetString("isSoundOn", c.stored);
        // A new capture for each case keeps an earlier warning from counting for a later one.
        engine::LogCapture log;
        // Reads the preferences again into the existing store. Sington() would only return it with
        // its old values.
        store->LoadSetting();
        EXPECT_EQ(store->isMuiscOn(), c.on) << '"' << c.stored << '"';
        EXPECT_EQ(store->isSoundOn(), c.on) << '"' << c.stored << '"';
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "isSoundOn"), c.warned) << '"' << c.stored << '"';
    }
}

TEST_F(MainStoreTest, SwitchesAreStoredAsTrueOrFalse) {
    Main* store = Main::Sington();
    store->SetIsSoundOn(false);
    EXPECT_EQ(PlayerPrefs::GetString("isSoundOn"), "False");
    // The music switch has not been touched yet, but its key already holds the default as text.
    EXPECT_EQ(PlayerPrefs::GetString("isMuiscOn"), "True");
    store->SetIsMuiscOn(false);
    EXPECT_EQ(PlayerPrefs::GetString("isMuiscOn"), "False");
    // Reading back shows that the written "False" is a text the loader understands.
    store->LoadSetting();
    EXPECT_FALSE(store->isMuiscOn());
    EXPECT_FALSE(store->isSoundOn());
}

TEST_F(MainStoreTest, CoinsChangeWithoutRefusalAndSaturateAtTheIntLimits) {
    Main* store = Main::Sington();
    store->ChangeCoin(30);
    store->ChangeCoin(-50);
    EXPECT_EQ(store->coins, -20) << "callers check the balance, the store does not";
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), -20);

    // -20 + INT_MAX still fits, 20 below the limit. The next 100 would pass it by 80, so the sum
    // is clamped instead of wrapping to a negative balance.
    store->ChangeCoin(INT_MAX);
    store->ChangeCoin(100);
    EXPECT_EQ(store->coins, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), INT_MAX);

    // The field is set directly, leaving the stored coins at INT_MAX. The change starts from the
    // field: INT_MIN + 5 - 10 is 5 too low and clamps to INT_MIN, which then replaces the stored
    // value.
    store->coins = INT_MIN + 5;
    store->ChangeCoin(-10);
    EXPECT_EQ(store->coins, INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), INT_MIN);
}

TEST_F(MainStoreTest, LevelAndCarAreWrittenWhenAsked) {
    Main* store = Main::Sington();
    store->nowLevel = 12;
    store->nowCar = "Car5";
    // Assigning the fields stores nothing. Code that changes the level or car must call the
    // matching setter, or the change is lost when the game closes.
    EXPECT_FALSE(PlayerPrefs::HasKey("NowLevel"));
    store->SetNewNowLevel();
    store->SetNowCar();
    EXPECT_EQ(PlayerPrefs::GetInt("NowLevel"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("NowCar"), "Car5");
}

TEST_F(MainStoreTest, MusicSwitchStopsAndStartsTheMusicWithoutRestartingIt) {
    AddAudio();
    Main* store = Main::Sington();
    store->SetIsMuiscOn(true);
    ASSERT_TRUE(engine::AudioController::IsPlaying("music"));
    auto* first = engine::FindObjectOfType<engine::AudioObject>();
    ASSERT_NE(first, nullptr);
    // The handle turns false once its object is destroyed, so it reveals a restart that swaps in a
    // new audio object. The count of one below rules out a second copy playing beside it.
    engine::Handle<engine::AudioObject> playing(first);

    store->SetIsMuiscOn(true);
    Step();
    EXPECT_TRUE(playing) << "a playing \"music\" is not restarted";
    EXPECT_EQ(engine::FindObjectsOfType<engine::AudioObject>().size(), 1u);

    ASSERT_NE(store->Play2DSound("whoosh"), nullptr);
    store->SetIsMuiscOn(false);
    Step();
    EXPECT_FALSE(engine::AudioController::IsPlaying("music"));
    EXPECT_TRUE(engine::AudioController::IsPlaying("whoosh")) << "sound effects go on";
    EXPECT_TRUE(store->isSoundOn());

    // PlayMusic checks the switch itself, so callers need not test isMuiscOn() first.
    store->PlayMusic("music");
    EXPECT_FALSE(engine::AudioController::IsPlaying("music")) << "music is off";
}

TEST_F(MainStoreTest, MusicSwitchWithoutTheToolkitOnlyStoresTheSetting) {
    // No AddAudio here: both switch directions have to cope with a missing controller, without a
    // warning.
    Main* store = Main::Sington();
    engine::LogCapture log;
    store->SetIsMuiscOn(false);
    store->SetIsMuiscOn(true);
    EXPECT_EQ(PlayerPrefs::GetString("isMuiscOn"), "True");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(MainStoreTest, SoundsPlayOnlyWhileSoundIsOn) {
    AddAudio();
    Main* store = Main::Sington();
    engine::AudioObject* flat = store->Play2DSound("whoosh", 1, 1.25f, 0, 0);
    ASSERT_NE(flat, nullptr);
    EXPECT_FLOAT_EQ(flat->pitch(), 1.25f);
    // A blend of 0 is plain 2D sound and 1 is fully positioned in the world, which separates the
    // two play calls.
    EXPECT_FLOAT_EQ(flat->primaryAudioSource()->spatialBlend, 0);

    auto* car = engine::GameObject::Create("Car");
    engine::AudioObject* placed = store->PlaySound("click", engine::Vector3{3, 0, 4}, car->transform(), 1, 0.8f);
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->pitch(), 0.8f);
    EXPECT_FLOAT_EQ(placed->primaryAudioSource()->spatialBlend, 1) << "left positioned";
    // The sound becomes a child of the given transform and so moves with the car.
    EXPECT_EQ(placed->transform()->parent(), car->transform());

    Quiet();
    EXPECT_EQ(store->Play2DSound("unknown"), nullptr);

    store->SetIsSoundOn(false);
    // Null is the normal answer while sound is off, as it is for an unknown name, so callers must
    // check the result before using it.
    EXPECT_EQ(store->Play2DSound("whoosh"), nullptr);
    EXPECT_EQ(store->PlaySound("click", engine::Vector3{}, nullptr), nullptr);
}

TEST_F(MainStoreTest, MoreGamesOnlyLogs) {
    engine::LogCapture log;
    Main::Sington()->MoreGames();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MoreGames"));
    EXPECT_FALSE(Main::DebugVersion());
    EXPECT_TRUE(Main::PcEditor()) << "the desktop build drives with the keyboard";
}

}  // namespace
