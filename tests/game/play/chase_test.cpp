// Level 1 played headless from the real scenes to its end, by a scripted player: the criminal flees along the roads, rams and items wear it down, its death
// wins the level and stores the result; a police car driven to 0 HP loses it. A fixed seed and the
// same driving give the same chase every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/spline/spline.h"
#include "engine/sprites/text_mesh.h"
#include "app/main_store.h"
#include "game/cars/police_car.h"
#include "game/criminals/criminal_ai_driver.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/mini_map.h"
#include "game/level/game_run_ctrl.h"
#include "game/level/mission_ctrl.h"
#include "game/results/lose_info.h"
#include "game/results/win_menu.h"
#include "game/traffic/traffic_test.h"
#include "menus/shop_item_button.h"
#include "engine/runtime/engine_loop.h"
#include "game/support/chase_driver.h"
#include "game/support/chase_recorder.h"
#include "support/engine_fixture.h"
#include "support/png_image.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

// What a chase ended with, compared bit for bit between two runs.
struct Outcome {
    bool won = false;
    bool lost = false;
    long endFrame = -1;  // the frame the level was decided
    float policeHp = 0;
    Vector3 policeAt;
    std::vector<float> criminalHp;
    std::vector<Vector3> criminalAt;
    int coins = 0;

    bool operator==(const Outcome&) const = default;
};

class ChaseTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        StartLevel();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    // Level 1 with the first car, the keyboard scheme and a few of each item, from a fixed seed.
    void StartLevel() {
        engine::Random::InitState(20261226);
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        engine::PlayerPrefs::SetInt("Ctrl", 1);
        for (const char* item : {"Boost", "Oil", "Emp"}) ShopItemButton::SetItemCount(item, 5);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
        for (int i = 0; i < 60 * 12 && !(police() && police()->damageFlag); ++i) Step(1, kFrame);
        ASSERT_TRUE(police() && police()->damageFlag) << "play never started";
    }

    GameRunCtrl* run() const { return GameRunCtrl::GetSingle(); }
    PoliceCar* police() const { return run() ? run()->policeCar.Get() : nullptr; }
    static std::vector<CriminalCar*> Criminals() { return game_testing::ChaseDriver::Criminals(); }
    static float DistanceToNearestRoad(Vector3 p) {
        float best = 1e9f;
        for (const auto& road : TrafficTest::single->roads)
            if (road) best = std::min(best, Vector3::Distance(p, road->GetNearestPoint(p).position));
        return best;
    }
    void DriveOneFrame() { driver_.DriveOneFrame(static_cast<float>(kFrame)); }

    // Plays until the level is decided and its panel has had time to show, or the time runs out.
    Outcome PlayToTheEnd(double maxSeconds, const std::function<void()>& eachFrame) {
        Outcome out;
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            eachFrame();
            Step(1, kFrame);
            if (out.endFrame < 0 && (run()->iswin || police()->hasOver)) out.endFrame = engine::Time::frameCount();
            if (out.endFrame >= 0 && engine::Time::frameCount() - out.endFrame > 60 * 12) break;
        }
        out.won = run()->iswin;
        out.lost = police()->hasOver;
        out.policeHp = police()->HP;
        out.policeAt = police()->transform()->position();
        for (CriminalCar* c : Criminals()) {
            out.criminalHp.push_back(c->HP);
            out.criminalAt.push_back(c->transform()->position());
        }
        out.coins = Main::Sington()->coins;
        return out;
    }

    game_testing::ChaseDriver driver_;
};

TEST_F(ChaseTest, ScriptedDriverWinsLevelOneAndTheResultIsStored) {
    std::vector<CriminalCar*> criminals = Criminals();
    ASSERT_EQ(criminals.size(), 1u);
    CriminalAIDriver* driver = criminals[0]->car.Get();
    ASSERT_NE(driver, nullptr);
    int coinsBefore = Main::Sington()->coins;

    // The criminal flees along the roads and takes new ones at the junctions. Rams and skids may
    // throw it off for a while, so most of its driving, not all, is on a road.
    std::set<const engine::Spline*> roads;
    int framesDriving = 0, framesOnARoad = 0;
    float lastHp = criminals[0]->HP;
    int empHits = 0, otherHits = 0;
    Outcome out = PlayToTheEnd(240, [&] {
        if (driver->road) roads.insert(driver->road.Get());
        // An EMP takes a fifth of the maximum HP.
        float lost = lastHp - criminals[0]->HP;
        bool empHit = std::fabs(lost - CriminalCar::kEmpShare * criminals[0]->MaxHP) < 1e-3f;
        if (empHit) ++empHits;
        else if (lost > 0.01f) ++otherHits;
        lastHp = criminals[0]->HP;
        if (!criminals[0]->isdead && driver->isUseAI) {
            ++framesDriving;
            if (DistanceToNearestRoad(driver->transform()->position()) < 8) ++framesOnARoad;
        }
        DriveOneFrame();
    });

    ASSERT_TRUE(out.won) << "criminal HP left " << criminals[0]->HP;
    EXPECT_FALSE(out.lost);
    EXPECT_TRUE(criminals[0]->isdead);
    EXPECT_GE(roads.size(), 2u) << "the criminal chose another road at a junction";
    EXPECT_GE(empHits, 1) << "an EMP struck it";
    EXPECT_GE(otherHits, 1) << "rams wore it down";
    ASSERT_GT(framesDriving, 0);
    EXPECT_GT(framesOnARoad, framesDriving * 8 / 10) << "the criminal drives on the roads";
    EXPECT_TRUE(run()->ui->minimap->otherPlayers.empty()) << "its marker left the mini map";

    // The win is stored at once and paid: the next level, the first win and the money.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level2"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level1haswin"), 1);
    EXPECT_GT(out.coins, coinsBefore);
    WinMenu* win = run()->ui->winmenu.Get();
    ASSERT_NE(win, nullptr);
    EXPECT_NE(win->levelinfotxt[0]->text().find("TIME:"), std::string::npos) << "the result lines were typed";
}

// The slick a fleeing criminal leaves behind is rarely met from behind, so the oil is laid on the
// criminal's road ahead of it, as a police car that cut it off would.
TEST_F(ChaseTest, TheOilSlickOnItsRoadMakesTheCriminalSkid) {
    CriminalCar* criminal = Criminals().at(0);
    CriminalAIDriver* driver = criminal->car.Get();
    for (int i = 0; i < 60 * 3; ++i) Step(1, kFrame);  // under way on its road
    ASSERT_TRUE(driver->isUseAI);
    engine::Transform* car = criminal->transform();
    Vector3 ahead = car->position() + car->forward() * 12;
    police()->transform()->SetPosition({ahead.x, car->position().y + 0.5f, ahead.z});
    police()->rigid()->SetVelocity(Vector3::Zero());
    police()->PutOil();
    police()->transform()->SetPosition(ahead + Vector3(30, 2, 0));  // out of the way again

    bool skidded = false;
    for (int i = 0; i < 60 * 3 && !skidded; ++i) {
        Step(1, kFrame);
        skidded = !driver->isUseAI;
    }
    ASSERT_TRUE(skidded) << "the criminal drove over the slick without skidding";
    EXPECT_FALSE(criminal->isdead);
    for (int i = 0; i < 60 * 6; ++i) Step(1, kFrame);
    EXPECT_TRUE(driver->isUseAI) << "its driver takes over again after the skid";
}

TEST_F(ChaseTest, PoliceCarAtZeroHpLosesTheLevelAndShowsTheCaption) {
    police()->HP = 3;  // the first hard ram is its last
    float lowest = police()->HP;
    Outcome out = PlayToTheEnd(120, [&] {
        lowest = std::min(lowest, police()->HP);
        DriveOneFrame();
    });
    ASSERT_TRUE(out.lost);
    EXPECT_FALSE(out.won);
    EXPECT_LE(lowest, 0.0f) << "lost at 0 HP";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level2"), 0) << "nothing is unlocked by a loss";
    LoseInfo* lose = run()->ui->loseinfo.Get();
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(lose->txt);
    EXPECT_EQ(lose->txt->text(), LoseInfo::kCaption);
}

TEST_F(ChaseTest, TheSameSeedAndDrivingGiveTheSameChase) {
    Outcome first = PlayToTheEnd(240, [&] { DriveOneFrame(); });
    RestartWithTimeline(R"({"events": []})");
    driver_ = {};
    engine::Input::Reset();
    StartLevel();
    Outcome second = PlayToTheEnd(240, [&] { DriveOneFrame(); });
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.endFrame, second.endFrame);
    EXPECT_TRUE(first == second) << "police at " << first.policeAt.x << "," << first.policeAt.z << " vs "
                                 << second.policeAt.x << "," << second.policeAt.z;
}

// Photographs of the same chase on an offscreen GL context: the HUD while the player closes in,
// and the win panel once it has typed its result. The screen keeps the undrawn run's size, so the
// drawn chase plays out exactly as the undrawn one.
TEST_F(ChaseTest, TheHudDuringTheChaseAndTheWinPanelAreDrawn) {
    Outcome undrawn = PlayToTheEnd(240, [&] { DriveOneFrame(); });
    ASSERT_TRUE(undrawn.won);
    struct Shot {
        std::string path;
        long frame;
    };
    const Shot shots[] = {{std::string(TEST_BINARY_DIR) + "/chase-hud.png", undrawn.endFrame - 60 * 2},
                          {std::string(TEST_BINARY_DIR) + "/chase-win.png", undrawn.endFrame + 60 * 14}};
    for (const Shot& shot : shots) {
        std::filesystem::remove(shot.path);
        if (!RestartWithScreenshot(shot.path, shot.frame)) GTEST_SKIP() << "no offscreen GL context here";
        driver_ = {};
        engine::Input::Reset();
        StartLevel();
        while (engine::Time::frameCount() < shot.frame) {
            DriveOneFrame();
            Step(1, kFrame);
        }
        EXPECT_EQ(run()->iswin, shot.frame > undrawn.endFrame) << shot.path;
    }
    auto hud = testing_support::PngImage::Read(shots[0].path);
    auto win = testing_support::PngImage::Read(shots[1].path);
    ASSERT_TRUE(hud && win) << "both frames were written";
    // The win panel covers the middle of the screen, where the chase showed the city.
    int differing = 0;
    for (int y = 200; y < 520; y += 20)
        for (int x = 440; x < 840; x += 20) {
            auto a = hud->At(x, y), b = win->At(x, y);
            if (a && b && std::abs(a->r - b->r) + std::abs(a->g - b->g) + std::abs(a->b - b->b) > 60) ++differing;
        }
    EXPECT_GT(differing, 16 * 20 / 2) << "the win panel is drawn over the middle of the screen";
}

// The scripted play recorded as a player's keys and clicks from a fresh game (its defaults: level
// 1, the first car, the starting items, seed 1) and saved as a timeline file: played back from the
// file, the chase ends the same, frame for frame. The file is what
// `chase --scene Demo3_Mobile2 --input FILE` plays, headless or in a window.
TEST_F(ChaseTest, ARecordedPlayReplaysFromItsFile) {
    RestartWithTimeline(R"({"events": []})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
    game_testing::ChaseRecorder recorder;
    bool recording = true;
    Outcome recorded = PlayToTheEnd(240, [&] { recording = recording && recorder.RecordOneFrame(static_cast<float>(kFrame)); });
    ASSERT_TRUE(recording);
    ASSERT_TRUE(recorded.won) << "the recorded play wins";
    ASSERT_NE(engine::EngineLoop::timeline(), nullptr);

    const std::string path = std::string(TEST_BINARY_DIR) + "/level1-win-timeline.json";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << engine::EngineLoop::timeline()->ToJson();
        ASSERT_TRUE(file.good()) << path;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    RestartWithTimeline(text.str());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
    Outcome replayed = PlayToTheEnd(240, [] {});
    EXPECT_TRUE(replayed.won);
    EXPECT_EQ(replayed.endFrame, recorded.endFrame);
    EXPECT_TRUE(replayed == recorded) << "police at " << recorded.policeAt.x << "," << recorded.policeAt.z << " vs "
                                      << replayed.policeAt.x << "," << replayed.policeAt.z;
}

}  // namespace
