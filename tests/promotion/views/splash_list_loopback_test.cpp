// A second launch of the real splash against the loopback promotion server: the more-games list
// over the splash and the title after its close, and the two server switches that keep the page
// away.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/time_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_more_games_list.h"
#include "support/engine_fixture.h"
#include "support/outside_services.h"
#include "support/promotion_test_server.h"
#include "support/screen_clicks.h"

namespace {
using PromotSystem::PromotMoreGamesList;
using testing_support::ActiveScene;
using testing_support::ServedReply;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SplashListLoopbackTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        RestartWithTimeline(R"({"events": []})");
        // Its settings go into the data folder of the session that plays the clicks.
        server = std::make_unique<testing_support::PromotionTestServer>();
        testing_support::QuietAds();
        PromotSystem::ServerConnector::SetInActioning(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        server.reset();
        EngineFixture::TearDown();
    }
    // Three games with an icon each, and the switches as the case has them.
    void Serve(const std::string& moreGames, const std::string& positions) {
        const std::string icon = ReadFile(std::string(PROJECT_SOURCE_ASSETS) + "/textures/promot_badge.png");
        nlohmann::json games = nlohmann::json::array();
        for (const char* id : {"101", "102", "103"}) {
            const std::string name = std::string(id) + "_0.png";
            server->ServeFile(name, ServedReply::Text(icon));
            games.push_back({{"name", std::string("Game ") + id},
                             {"game_id", id},
                             {"url", std::string("https://play.google.com/store/apps/details?id=com.lumisk.g") + id},
                             {"rating_value", "4.4"},
                             {"resources", {{{"resource_id", std::string(id) + "0"},
                                             {"resource_type", "0"},
                                             {"name", name},
                                             {"md5", ""},
                                             {"url", server->FileUrl(name)}}}}});
        }
        server->Script("/game/promote/enable", ServedReply::Json(nlohmann::json{{"code", "0000"},
                                                                               {"enable_promote_other", "1"},
                                                                               {"enable_moregame_interstitial", moreGames},
                                                                               {"enable_interstitial_pos", positions}}
                                                                    .dump()));
        server->Script("/game/promote/active/list",
                      ServedReply::Json(nlohmann::json{{"code", "0000"}, {"inner_games", games}}.dump()));
        server->Script("/game/promote/inactive/list", ServedReply::Json(nlohmann::json{{"code", "0000"}, {"games", {}}}.dump()));
    }
    // Frames of a quarter of the usual length, so the downloads have wall time within the window.
    void Frame() {
        Step(1, 1.0 / 240);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Launches the splash as a second launch and steps until the title or the page.
    void Launch() {
        engine::PlayerPrefs::SetInt("hasStartUpBefore", 1);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash").IsValid());
        for (int i = 0; i < 240 * 12 && ActiveScene() != "Cover" && !PromotMoreGamesList::InShowingPromotMoregameList(); ++i) {
            Frame();
            everShown = everShown || PromotMoreGamesList::InShowingPromotMoregameList();
        }
        everShown = everShown || PromotMoreGamesList::InShowingPromotMoregameList();
    }
    bool StepUntilTitle() {
        for (int i = 0; i < 240 * 12 && ActiveScene() != "Cover"; ++i) {
            Frame();
            everShown = everShown || PromotMoreGamesList::InShowingPromotMoregameList();
        }
        return ActiveScene() == "Cover";
    }
    static int Popups() { return engine::PlayerPrefs::GetInt("splashscreen house-ad page popup times {0}", 0); }

    std::unique_ptr<testing_support::PromotionTestServer> server;
    bool everShown = false;
};

TEST_F(SplashListLoopbackTest, TheListShowsOverTheSplashFreezesTimeAndItsCloseLetsTheTitleAppear) {
    Serve("1", "");
    Launch();
    ASSERT_TRUE(PromotMoreGamesList::InShowingPromotMoregameList()) << "no page within the window";
    EXPECT_EQ(ActiveScene(), "Splash");
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(ActiveScene(), "Splash") << "the title waits for the page";
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    EXPECT_EQ(Popups(), 0);

    ASSERT_TRUE(testing_support::ClickAt({1232, 672}));  // the page's close button, top right
    ASSERT_TRUE(StepUntilTitle());
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(SplashListLoopbackTest, TheMoreGamesSwitchOffFailsThePageAForbiddenSplashAloneSucceedsWithoutIt) {
    struct Case {
        const char* what;
        const char* moreGames;
        const char* positions;
        bool success;
    };
    for (const Case& c : {Case{"more games off", "0", "", false}, Case{"splash position not allowed", "1", "2,3", true}}) {
        SCOPED_TRACE(c.what);
        if (c.success) {  // a fresh run for the second case
            TearDown();
            SetUp();
        }
        engine::LogCapture log;
        Serve(c.moreGames, c.positions);
        Launch();
        ASSERT_TRUE(StepUntilTitle());
        EXPECT_FALSE(everShown) << "no page at all";
        EXPECT_EQ(log.Contains("show moregames success"), c.success);
        EXPECT_EQ(log.Contains("ignoreMoreGameList:(True)"), !c.success) << "a failure lets the title appear itself";
        EXPECT_EQ(Popups(), c.success ? 1 : 0);
        everShown = false;
    }
}

}  // namespace
