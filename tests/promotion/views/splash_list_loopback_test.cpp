// A second launch of the real splash against the loopback promotion server: the more-games list
// over the splash and the title after its close, and the two server switches that keep the page
// away.

#include <gtest/gtest.h>

#include <memory>
#include <thread>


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
    void Serve(const std::string& moreGames, const std::string& positions) { server->ServeThreeIconGames(moreGames, positions); }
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
