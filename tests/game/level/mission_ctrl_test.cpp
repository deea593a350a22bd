/*
 * Plays a level's mission intro on a small scene built in code: criminals are spawned from the
 * mission list, each card stays up for five seconds, and then play starts, which the tests read
 * from the police car's damageFlag. The base fixture supplies the scene, a text mesh for the card
 * and a one-component criminal template. The derived fixture adds a real traffic manager, whose
 * start-up leads to the mission's Init, so the mission list must be filled before the first Step.
 * Tests on the base fixture have no traffic manager and call the mission, the level or the card
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/temp_assets.h"
#include "engine/tween/tween.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/card.h"
#include "game/support/level_scene.h"
#include "game/traffic/car_maker_point.h"
#include "game/traffic/traffic_test.h"
#include "support/engine_fixture.h"

namespace {

// The card text puts one field on each line, with an empty line before DANGER, so CardName can
// take the name by cutting at the first newline.
TEST(MissionData, CardTextOfTheDefaultRecord) {
    MissionData record;
    EXPECT_EQ(record.RetrunInfo(), "NAME:ALEX\nGENDER:male\nAGE:40\n\nDANGER:10");
}

// A mission whose criminals stand at the scene's spawn points. The traffic manager is the real one
// with its spawn points given by hand; the criminals are plain templates with a CriminalCar.
class MissionCtrlTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        assets = std::make_unique<TempAssets>();  // after the session has set its assets folder
        assets->Template("Robber", R"({"name": "Robber", "components": [{"type": "CriminalCar"}]})");
        s = game_testing::LevelScene::Make();
        // The camera starts switched off, so the intro test can tell that the mission switched it
        // on.
        s.camera->gameObject()->SetActive(false);
        s.ui->card->txt = engine::GameObject::Create("CardText")->AddComponent<engine::TextMesh>();
    }
    void TearDown() override {
        // The echo setting is static and outlives the fixture, so it is restored for whatever runs
        // next in this process.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Criminal i gets 40 + 10 * i HP and the name C plus i, so three of them have 40, 50 and 60
    // HP. The distinct values let a test tell which record survived or is on show.
    void AddCriminals(int n) {
        for (int i = 0; i < n; ++i) {
            MissionData criminal;
            criminal.addcar = "Robber";
            criminal.positionID = 0;
            criminal.hp = 40 + 10 * static_cast<float>(i);
            criminal.pname = "C" + std::to_string(i);
            s.mission->missionList.push_back(criminal);
        }
    }
    // Returns the first line typed so far. While the name is still being typed this is a fragment
    // of it, so callers wait about 2.6 s into a card.
    std::string CardName() const {
        std::string text = s.ui->card->txt->text();
        return text.substr(0, text.find('\n'));
    }
    game_testing::LevelScene s;
    std::unique_ptr<TempAssets> assets;
};

// The real traffic manager, with one spawn point given by hand; it starts the mission 0.5 s in.
class MissionIntroTest : public MissionCtrlTest {
protected:
    void SetUp() override {
        MissionCtrlTest::SetUp();
        auto* point = engine::GameObject::Create("SpawnPoint")->AddComponent<CarMakerPoint>();
        point->transform()->SetPosition({0, 0, 50});
        traffic = engine::GameObject::Create("TrafficTest")->AddComponent<TrafficTest>();
        // With a single entry in the list, 0 is the one valid positionID.
        traffic->makeList.emplace_back(point);
        traffic->carInitUpOffset = 0;
    }
    // The mission fields are set before the first Step because Init reads them about 0.5 s in. The
    // 0.55 s wait ends just after that.
    void StartIntro(int criminals) {
        AddCriminals(criminals);
        s.mission->policeCarPositionIndex = 0;
        s.mission->maxCar = 4;
        s.mission->chance = 0.5f;
        Step();
        StepSeconds(0.55);  // Init has run
    }
    TrafficTest* traffic = nullptr;
};

TEST_F(MissionIntroTest, OneCriminalOneCardPlayFiveSecondsLater) {
    StartIntro(1);
    ASSERT_TRUE(s.mission->missionList[0].car);
    EXPECT_FLOAT_EQ(s.mission->missionList[0].car->MaxHP, 40);
    EXPECT_EQ(traffic->maxCars, 4);
    EXPECT_FLOAT_EQ(traffic->chance, 0.5f);
    EXPECT_TRUE(s.camera->gameObject()->activeSelf());
    EXPECT_EQ(s.camera->target.Get(), s.mission->missionList[0].car->transform());
    EXPECT_FLOAT_EQ(s.camera->distance, s.camera->largeFollow.distance);
    EXPECT_EQ(s.ui->inUI->localScale(), (engine::Vector3{0, 1, 1}));
    EXPECT_FALSE(s.police->damageFlag);
    // About 0.05 s has passed since Init, so this reaches 4.95 s, just short of the start of play.
    // The next 0.2 s crosses the five-second mark and leaves the clock at roughly 0.15 s.
    StepSeconds(4.9);
    EXPECT_FALSE(s.police->damageFlag);
    StepSeconds(0.2);
    EXPECT_TRUE(s.police->damageFlag);
    EXPECT_EQ(s.ui->inUI->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_LT(s.level->gametime, 0.2f) << "the clock starts with play";
}

// The card changes 5 s and 10 s after Init. The samples fall near 2.65, 7.65 and 12.65 s, when the
// current name is fully typed and the next card is not yet due.
TEST_F(MissionIntroTest, ThreeCriminalsShowCardsEveryFiveSeconds) {
    StartIntro(3);
    StepSeconds(2.6);  // the first card has typed in
    EXPECT_EQ(CardName(), "NAME:C0");
    StepSeconds(5);
    EXPECT_EQ(CardName(), "NAME:C1");
    EXPECT_EQ(s.camera->target.Get(), s.mission->missionList[1].car->transform());
    StepSeconds(5);
    EXPECT_EQ(CardName(), "NAME:C2");
    EXPECT_FALSE(s.police->damageFlag);
    StepSeconds(3);  // 15.1 s after Init
    EXPECT_TRUE(s.police->damageFlag);
    EXPECT_EQ(s.ui->card->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(MissionIntroTest, ACriminalWithoutASpawnPointIsSkippedAndNamed) {
    // StartIntro is not used here because the bad positionID has to be in place before the first
    // Step.
    AddCriminals(2);
    s.mission->missionList[0].positionID = 7;  // the scene has one spawn point
    s.mission->policeCarPositionIndex = 0;
    engine::LogCapture log;
    Step();
    StepSeconds(0.55);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level: criminal 0 (\"C0\", template \"Robber\") could not be "
                                                      "spawned at point 7"));
    // The failed record is removed from the list, so C1 moves to index 0 and brings its 50 HP
    // along.
    ASSERT_EQ(s.mission->missionList.size(), 1u);
    ASSERT_TRUE(s.mission->missionList[0].car);
    EXPECT_FLOAT_EQ(s.mission->missionList[0].car->MaxHP, 50) << "the second criminal keeps its own HP";
    EXPECT_EQ(s.camera->target.Get(), s.mission->missionList[0].car->transform());
    StepSeconds(2.6);
    EXPECT_EQ(CardName(), "NAME:C1");
    // This passes 5 s after Init. A card still counted for the missing criminal would hold play
    // back until 10 s.
    StepSeconds(2.5);
    EXPECT_TRUE(s.police->damageFlag) << "one card for the one criminal on the road";
}

TEST_F(MissionIntroTest, WhenNoCriminalCanBeSpawnedTheLevelSaysSo) {
    AddCriminals(1);
    // A negative index is refused just like one past the end of the spawn points.
    s.mission->missionList[0].positionID = -1;
    engine::LogCapture log;
    Step();
    StepSeconds(0.55);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no criminal could be spawned"));
    EXPECT_TRUE(s.mission->missionList.empty());
}

TEST_F(MissionCtrlTest, WithoutATrafficManagerTheMissionSaysSo) {
    AddCriminals(1);
    Step();
    engine::LogCapture log;
    // This fixture creates no TrafficTest, so Init is called by hand and has to report the missing
    // manager.
    s.mission->Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "traffic manager"));
}

TEST_F(MissionCtrlTest, SkipStartsPlayAtOnceAndNoFurtherCardShows) {
    AddCriminals(3);
    Step();
    s.mission->Invoke("Next", MissionCtrl::kCardSeconds);  // as Init leaves it after the first card
    // The index counts the cards shown so far. One Next call after 5 s raises it to 2, and
    // skipping moves it to 3, the size of the list.
    s.mission->index = 1;
    StepSeconds(5.1);
    EXPECT_EQ(s.mission->index, 2);
    s.level->SkipMissionInfo();
    EXPECT_EQ(s.mission->index, 3);
    EXPECT_TRUE(s.police->damageFlag);
    EXPECT_EQ(s.camera->target.Get(), s.police->transform());
    EXPECT_FLOAT_EQ(s.camera->distance, s.camera->smallFollow.distance);
    EXPECT_EQ(s.ui->card->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    // Eleven seconds spans two card periods, enough for a Next call left pending by the skip to
    // show itself.
    StepSeconds(11);
    EXPECT_EQ(s.mission->index, 3);
    EXPECT_EQ(s.ui->card->transform()->localScale(), (engine::Vector3{0, 0, 0})) << "nothing reopens the card";
}

TEST_F(MissionCtrlTest, SkipAfterPlayStartedLeavesTheClockAlone) {
    Step();
    s.mission->Skip();
    // The clock has to move away from zero first, or a second Skip that restarted it would go
    // unnoticed.
    StepSeconds(2);
    float clock = s.level->gametime;
    s.mission->Skip();
    EXPECT_FLOAT_EQ(s.level->gametime, clock);
}

TEST_F(MissionCtrlTest, TheCardOpensAsALineUnfoldsAndTypesAfterAPause) {
    Step();
    Card* card = s.ui->card.Get();
    card->Show("NAME:BOB", "p1");
    EXPECT_EQ(card->txt->text(), "N");
    EXPECT_EQ(card->transform()->localScale(), (engine::Vector3{0, 0.01f, 1}));
    StepSeconds(0.35);
    EXPECT_EQ(card->txt->text(), "N") << "the typing waits 0.4 s";
    EXPECT_GT(card->transform()->localScale().y, 0.5f) << "unfolding";
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1);
    // This brings the total to 2.55 s, by which time all eight characters are typed.
    StepSeconds(2.1);
    EXPECT_EQ(card->txt->text(), "NAME:BOB");
    EXPECT_EQ(card->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(MissionCtrlTest, HidingACardThatIsStillOpeningKeepsItHidden) {
    Step();
    Card* card = s.ui->card.Get();
    card->Show("NAME:BOB", "p1");
    // Two frames in, the opening animation is still running. Hide has to stop it, or it would
    // stretch the card open again within the second that follows.
    Step(2);
    card->Hide();
    StepSeconds(1);
    EXPECT_EQ(card->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
