// Photographs of the menus as a player sees them: the game program run in a window (under a
// virtual X server where the machine has one, else on the offscreen context) with --scene and
// --screenshot, clicked with the mouse where a shot needs it. Each picture must be written, by a
// run without errors, and show more than a blank screen. The dialog, which no first-form menu opens
// yet, is photographed over the garage by an engine session.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_store.h"
#include "engine/core/temp_folder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "support/screen_clicks.h"
#include "menus/dialog.h"
#include "support/engine_fixture.h"
#include "support/png_image.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    std::string name;
    std::string scene;
    int frame;
    std::vector<std::string> clicks = {};  // objects clicked at frames 10, 70, 130, ...
    std::vector<std::pair<std::string, int>> prefs = {};  // stored before the program starts
};

// Distinct colours on a grid: a blank screen has one.
int Colours(const testing_support::PngImage& png) {
    std::set<std::tuple<int, int, int>> seen;
    for (int y = 3; y < png.height(); y += 7)
        for (int x = 3; x < png.width(); x += 9)
            if (auto p = png.At(x, y)) seen.insert({p->r / 8, p->g / 8, p->b / 8});
    return static_cast<int>(seen.size());
}

bool HasErrorLine(const std::string& logPath) {
    std::ifstream in(logPath);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("[error]", 0) == 0) return true;
    return false;
}

class MenuShotsTest : public testing_support::EngineFixture {};

TEST_F(MenuShotsTest, EveryMenuSceneHelpMidRevealAndTheShopOnEachPanelArePhotographed) {
    const std::vector<Shot> shots = {
        {"cover", "Cover", 40},
        {"help-typing", "Help", 100},
        {"help-skipped", "Help", 40, {"SkipButton"}},
        {"setting", "Setting", 40},
        {"shop-coins", "Shop", 40},
        {"shop-items", "Shop", 50, {"ItemsButton"}},
        {"garage", "CarSelect", 40},
        {"levels", "LevelSelect", 40},
        {"loading", "Loading", 30},
        {"leaving", "LeaveGameLoading", 30},
        // The economy: a locked car with its stats and price, the same car bought, the stars of a
        // won level, the shop before and after a purchase, the daily bonus.
        {"garage-locked", "CarSelect", 110, {"RightButton"}, {{"Coin", 6000}}},
        {"garage-unlocked", "CarSelect", 250, {"RightButton", "UnlockButton", "Yes"}, {{"Coin", 6000}}},
        {"levels-stars", "LevelSelect", 60, {}, {{"Level1haswin", 1}, {"Level1Star1", 1}, {"Level1Star2", 1}, {"Level2", 1}}},
        {"shop-before-buy", "Shop", 60, {"ItemsButton"}, {{"Coin", 3000}, {"Boost", 8}}},
        {"shop-bought", "Shop", 110, {"ItemsButton", "BuyBoost"}, {{"Coin", 3000}, {"Boost", 8}}},
        {"daily-bonus", "Cover", 150},
    };
    RestartWithTimeline(R"({"events": []})");
    engine::TempFolder work("menu-shots");
    const bool window = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    std::ostringstream script;
    script << "set -u\n";
    for (const Shot& shot : shots) {
        std::string input;
        for (const auto& [key, value] : shot.prefs) engine::PlayerPrefs::SetInt(key, value);
        if (!shot.clicks.empty()) {
            // Where the player clicks: each object's place under the scene's camera, reached by
            // the clicks before it.
            Main::Sington()->ChangeCoin(engine::PlayerPrefs::GetInt("Coin", 0) - Main::Sington()->coins);
            ASSERT_TRUE(engine::SceneManager::LoadSceneNow(shot.scene).IsValid());
            Step();
            std::ostringstream events;
            int frame = 10;
            for (const std::string& click : shot.clicks) {
                engine::Vector2 p;
                ASSERT_TRUE(testing_support::ScreenPointOf(click, p)) << shot.name << ": " << click;
                events << (frame == 10 ? "" : ", ") << "{\"frame\": " << frame << ", \"pointer\": \"down\", \"x\": " << p.x
                       << ", \"y\": " << p.y << "}, {\"frame\": " << frame + 1 << ", \"pointer\": \"up\"}";
                ASSERT_TRUE(testing_support::ClickAt(p));
                Step(60);
                frame += 60;
            }
            input = work.File(shot.name + ".json");
            std::ofstream(input) << "{\"events\": [" << events.str() << "]}";
        } else {
            // A timeline, even an empty one, steps a fixed 1/60 s a frame however busy the machine is.
            input = work.File(shot.name + ".json");
            std::ofstream(input) << "{\"events\": []}";
        }
        if (!shot.prefs.empty()) {
            const std::string data = work.File("data-" + shot.name);
            fs::create_directories(data);
            ASSERT_TRUE(engine::PlayerPrefs::Open(data));
            for (const auto& [key, value] : shot.prefs) engine::PlayerPrefs::SetInt(key, value);
            engine::PlayerPrefs::Save();
            ASSERT_TRUE(engine::PlayerPrefs::Open(dataDir));
            engine::PlayerPrefs::DeleteAll();
        }
        script << "'" << GAME_PROGRAM << "' " << (window ? "" : "--headless ") << "--assets '" << PROJECT_SOURCE_ASSETS
               << "' --data-dir '" << work.File("data-" + shot.name) << "' --scene " << shot.scene << " --frames "
               << shot.frame + 1 << " --screenshot '" << work.File(shot.name + ".png") << "' --screenshot-frame "
               << shot.frame << (input.empty() ? "" : " --input '" + input + "'") << " >'"
               << work.File(shot.name + ".log") << "' 2>&1 || echo failed >>'" << work.File(shot.name + ".log") << "' &\n";
    }
    script << "wait\n";
    const std::string scriptPath = work.File("shots.sh");
    std::ofstream(scriptPath) << script.str();
    const std::string command = (window ? "xvfb-run -a -s '-screen 0 1280x720x24' bash '" : "bash '") + scriptPath + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const Shot& shot : shots) {
        const std::string png = work.File(shot.name + ".png"), log = work.File(shot.name + ".log");
        auto picture = testing_support::PngImage::Read(png);
        ASSERT_TRUE(picture) << shot.name << ": no picture written";
        EXPECT_FALSE(HasErrorLine(log)) << shot.name << ": errors while running";
        EXPECT_GE(Colours(*picture), 2) << shot.name << ": a blank screen";
        fs::copy_file(png, std::string(TEST_BINARY_DIR) + "/menu-" + shot.name + ".png", fs::copy_options::overwrite_existing);
    }
    auto differ = [&work](const std::string& a, const std::string& b) {
        std::ifstream fa(work.File(a + ".png"), std::ios::binary), fb(work.File(b + ".png"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(fa), {}) != std::string(std::istreambuf_iterator<char>(fb), {});
    };
    EXPECT_TRUE(differ("help-typing", "help-skipped")) << "mid-reveal shows less than the whole text";
    EXPECT_TRUE(differ("shop-coins", "shop-items")) << "the items button switched the panels";
    EXPECT_TRUE(differ("garage-locked", "garage-unlocked")) << "the unlock changed the car and the coins";
    EXPECT_TRUE(differ("shop-before-buy", "shop-bought")) << "the purchase changed the counts";
}

TEST(MenuDialogShot, ADialogOverTheGarageIsDrawn) {
    engine::TempFolder work("menu-dialog-shot");
    const std::string path = work.File("dialog.png");
    engine::HeadlessSession session("Test", std::nullopt, engine::HeadlessScreenshot{path, 40});
    if (!session.drawing()) GTEST_SKIP() << "no offscreen GL context here";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CarSelect").IsValid());
    session.Step();
    ASSERT_NE(Dialog::AddInfo(engine::GameObject::Find("CarSelect"), "Do you want to unlock \nthis police car?", "BuyCar",
                              0.3f, false, ""),
              nullptr);
    session.Step(40);
    auto picture = testing_support::PngImage::Read(path);
    ASSERT_TRUE(picture);
    EXPECT_GE(Colours(*picture), 3);
    // The shade darkens the garage around the dialog's plate.
    auto corner = picture->At(20, 20);
    ASSERT_TRUE(corner);
    EXPECT_LT(corner->r + corner->g + corner->b, 3 * 30);
    fs::copy_file(path, std::string(TEST_BINARY_DIR) + "/menu-dialog.png", fs::copy_options::overwrite_existing);
}

}  // namespace
