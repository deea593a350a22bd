// The front end played with clicks on the real scenes, from a fresh game: the title, the help
// before the first garage visit, the road into a level, a scripted win, the next level through the
// garage (buying the second car with the won coins) and the level select, and the recorded clicks
// and driving replayed by the program.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/core/temp_folder.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "game/level/game_run_ctrl.h"
#include "game/props/city_building_scene.h"
#include "game/support/chase_recorder.h"
#include "game/support/hud_input.h"
#include "menus/car_select.h"
#include "menus/daily_bonus_ctrl.h"
#include "support/screen_clicks.h"
#include "menus/help_description.h"
#include "menu_fixture.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::ActiveScene;
using testing_support::Click;

constexpr double kFrame = 1.0 / 60.0;

class MenuFlowTest : public menu_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
        Step(2);
    }
    // On the title the daily bonus window comes up a second in and takes the clicks until its
    // COLLECT closes it, as a player would.
    void CollectTheDailyBonus() {
        if (ActiveScene() != "Cover") return;
        for (int i = 0; i < 60 * 4; ++i) {
            DailyBonusCtrl* bonus = engine::FindObjectOfType<DailyBonusCtrl>();
            if (!bonus) return;
            engine::GameObject* close = bonus->closeButton.Get();
            if (bonus->transform()->localScale().x > 0.99f && close && close->activeInHierarchy()) {
                engine::Vector3 p = close->transform()->position();  // an overlay canvas: screen pixels
                testing_support::ClickAt({p.x, p.y});
                for (int j = 0; j < 30 && engine::FindObjectOfType<DailyBonusCtrl>(); ++j) Step(1, kFrame);
                return;
            }
            Step(1, kFrame);
        }
    }
    bool ClickAndWait(const std::string& button, const std::string& scene, double maxSeconds = 4) {
        WaitForTheFade();
        CollectTheDailyBonus();
        return Click(button) && WaitFor(scene, maxSeconds);
    }
};

TEST_F(MenuFlowTest, FirstRunShowsTheHelpTypingBeforeTheGarage) {
    ASSERT_TRUE(ClickAndWait("CarButton", "Help"));
    HelpDescription* help = engine::FindObjectOfType<HelpDescription>();
    ASSERT_NE(help, nullptr);
    StepSeconds(1.2);
    ASSERT_GT(help->processPercent, 0.1f);
    ASSERT_LT(help->processPercent, 0.9f);
    // The cursor stands on the mask of the line being typed: the first one not yet at its end.
    std::size_t typing = 0;
    while (typing < help->maskers.size() &&
           help->maskers[typing]->localPosition().x >= help->maskerLocalPositionLimit[typing].y)
        ++typing;
    ASSERT_GT(typing, 0u) << "a line was typed";
    ASSERT_LT(typing, help->maskers.size());
    EXPECT_FLOAT_EQ(help->cursor->localPosition().x, help->maskers[typing]->localPosition().x);
    EXPECT_FLOAT_EQ(help->cursor->localPosition().y, help->maskers[typing]->localPosition().y);
    EXPECT_EQ(help->maskers.back()->localPosition().x, help->maskerLocalPositionLimit.back().x) << "the last is untouched";
    ASSERT_TRUE(help->keyboardSoundEffect->isPlaying());

    engine::Handle<engine::GameObject> reveal(help->gameObject());
    WaitForTheFade();
    ASSERT_TRUE(Click("SkipButton"));
    Step(3);
    EXPECT_FALSE(reveal) << "skip ends the reveal and removes it";
    EXPECT_EQ(PlayerPrefs::GetInt("ShowHelp"), 1);

    ASSERT_TRUE(ClickAndWait("BackButton", "Cover"));
    ASSERT_TRUE(ClickAndWait("CarButton", "CarSelect"));
}

// The whole road of two levels, and the recorded run replayed by the program from its file.
TEST_F(MenuFlowTest, TheRoadFromAFreshGameThroughALevelWinToTheNextLevel) {
    ASSERT_TRUE(ClickAndWait("CarButton", "Help"));
    ASSERT_TRUE(ClickAndWait("BackButton", "Cover"));
    ASSERT_TRUE(ClickAndWait("CarButton", "CarSelect"));
    ASSERT_TRUE(ClickAndWait("NextButton", "LevelSelect"));
    ASSERT_TRUE(ClickAndWait("PlayButton", "Loading"));
    StepSeconds(0.8);
    EXPECT_EQ(ActiveScene(), "Loading") << "it waits a second";
    ASSERT_TRUE(WaitFor("Demo3_Mobile2", 3));
    Step(3);
    EXPECT_TRUE(CityBuildingScene::IsCityPresent());
    StepSeconds(0.5);
    EXPECT_TRUE(engine::AudioController::IsPlaying("bgm")) << "the sound switches, applied again, keep the level's music";

    const int coinsBefore = Main::Sington()->coins;
    game_testing::ChaseRecorder recorder;
    bool won = false;
    for (int i = 0; i < static_cast<int>(240 / kFrame) && !won; ++i) {
        ASSERT_TRUE(recorder.RecordOneFrame(static_cast<float>(kFrame)));
        Step(1, kFrame);
        won = GameRunCtrl::GetSingle() && GameRunCtrl::GetSingle()->iswin;
    }
    ASSERT_TRUE(won) << "the scripted driver wins level 1";

    // The win panel offers its buttons once it has typed the result.
    engine::Transform* next = GameRunCtrl::GetSingle()->ui->transform()->Find(
        "WinPanel/Content/BelowMoney/BelowStarBonus/NextButton");
    ASSERT_NE(next, nullptr);
    for (int i = 0; i < 60 * 20 && !(next->gameObject()->activeInHierarchy() && next->localScale().x > 0.95f); ++i) {
        recorder.RecordOneFrame(static_cast<float>(kFrame));
        Step(1, kFrame);
    }
    ASSERT_GT(next->localScale().x, 0.95f) << "the win panel shows its next-level button";
    ASSERT_TRUE(testing_support::ClickAt(game_testing::HudScreenPoint(next)));
    ASSERT_TRUE(WaitFor("LeaveGameLoading", 1));
    StepSeconds(1.8);
    EXPECT_EQ(ActiveScene(), "LeaveGameLoading") << "it waits two seconds";
    ASSERT_TRUE(WaitFor("CarSelect", 3));
    // The won coins buy the second car.
    const int earned = Main::Sington()->coins;
    WaitForTheFade();
    ASSERT_TRUE(Click("RightButton"));
    StepSeconds(1.2);
    ASSERT_TRUE(Click("UnlockButton"));
    StepSeconds(0.8);
    ASSERT_TRUE(Click("Yes"));
    StepSeconds(0.8);
    const int price = engine::FindObjectOfType<CarSelect>()->ShownCar()->needMoney;
    ASSERT_GE(earned, price) << "level 1's first win pays for Car2";
    EXPECT_EQ(Main::Sington()->coins, earned - price);
    ASSERT_TRUE(ClickAndWait("NextButton", "LevelSelect"));
    ASSERT_TRUE(ClickAndWait("PlayButton", "Demo3_Mobile2", 8));
    Step(3);
    EXPECT_TRUE(CityBuildingScene::IsCityPresent()) << "the city of the second level";
    ASSERT_NE(GameRunCtrl::GetSingle(), nullptr);
    ASSERT_NE(GameRunCtrl::GetSingle()->mission.Get(), nullptr) << "level 2's template loaded";
    ASSERT_NE(GameRunCtrl::GetSingle()->policeCar.Get(), nullptr);
    EXPECT_EQ(GameRunCtrl::GetSingle()->policeCar->name().rfind("Car2", 0), 0u) << "level 2 plays with the new car";

    auto expectStored = [coinsBefore](const char* where) {
        EXPECT_EQ(PlayerPrefs::GetInt("ShowHelp"), 1) << where;
        EXPECT_EQ(PlayerPrefs::GetString("NowCar"), "Car2") << where;
        EXPECT_EQ(PlayerPrefs::GetInt("Car2"), 1) << where;
        EXPECT_EQ(PlayerPrefs::GetInt("NowLevel"), 2) << where;
        EXPECT_EQ(PlayerPrefs::GetInt("Level2"), 1) << where;
        EXPECT_EQ(PlayerPrefs::GetInt("Level1haswin"), 1) << where;
        EXPECT_GT(PlayerPrefs::GetInt("Coin"), coinsBefore) << where << ": the win was paid";
    };
    expectStored("in the test");
    const int coins = PlayerPrefs::GetInt("Coin");
    const long frames = engine::Time::frameCount() + 10;

    // The program plays the same clicks and driving from the saved file and stores the same.
    const std::string path = std::string(TEST_BINARY_DIR) + "/menu-road-timeline.json";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << engine::EngineLoop::timeline()->ToJson();
        ASSERT_TRUE(file.good()) << path;
    }
    engine::TempFolder data("menu-road");
    {
        // The recording met no ads, so the program plays on a network that fills none either.
        std::ofstream ads(data.Path() + "/ads.json", std::ios::binary | std::ios::trunc);
        ads << R"({"fill": false})";
        ASSERT_TRUE(ads.good());
    }
    const std::string framesText = std::to_string(frames);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(GAME_PROGRAM, GAME_PROGRAM, "--headless", "--scene", "Cover", "--input", path.c_str(), "--seed", "1",
              "--data-dir", data.Path().c_str(), "--frames", framesText.c_str(), "--assets", PROJECT_SOURCE_ASSETS,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ASSERT_TRUE(PlayerPrefs::Open(data.Path()));
    expectStored("replayed by the program");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), coins);
}

}  // namespace
