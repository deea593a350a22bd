// The more-games list on the test clock: its readiness window, show requests and their single
// answer, the delayed hide, the back key and the server's switches.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/time_manager.h"
#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"

namespace {
using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

class MoreGamesListTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        Fresh();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // The hub and the list from their templates; the list needs only a game list here.
    void Fresh() {
        hub = PromotSystemManagers::Instance();
        ASSERT_NE(hub, nullptr);
        list = PromotMoreGamesList::Instance();
        ASSERT_NE(list, nullptr);
        list->requireResourceReady = false;
        success = fail = 0;
        Step();  // the hub's start, which finds no server and clears its lists
    }
    void GamesArrive() {
        hub->SetEnablePromot(true);
        hub->promotGames.resize(1);
        hub->promotGames[0].game_id = "g1";
    }
    void StepTo(double seconds) { StepSeconds(seconds - engine::Time::realtimeSinceStartup()); }
    void Request(bool force = false, bool checkSwitch = false, bool checkSplash = false) {
        list->ShowAndCheck([this] { ++success; }, [this] { ++fail; }, force, checkSwitch, checkSplash);
    }
    bool Shown() const { return PromotMoreGamesList::InShowingPromotMoregameList(); }

    PromotSystemManagers* hub = nullptr;
    PromotMoreGamesList* list = nullptr;
    int success = 0, fail = 0;
};

struct WindowCase {
    const char* what;
    double gamesAt;  // < 0: never
    double shownAt;  // < 0: never shown
    double failAt;   // < 0: no failure
};

// Requested 3 s into a 10 s window: the page waits for the games, and fails when none came.
TEST_F(MoreGamesListTest, ARequestInTheWindowWaitsForTheGamesOrFailsWhenItEnds) {
    const WindowCase cases[] = {
        {"games at 6 s", 6, 6, -1},
        {"games before the request", 1, 3, -1},
        {"never any games", -1, -1, 10},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        list->InitWithCheckTimeout();
        if (c.gamesAt >= 0 && c.gamesAt < 3) {
            StepTo(c.gamesAt);
            GamesArrive();
        }
        StepTo(3);
        Request();
        double shownAt = -1, failAt = -1;
        while (engine::Time::realtimeSinceStartup() < 12) {
            if (c.gamesAt >= 3 && hub->promotGames.empty() && engine::Time::realtimeSinceStartup() >= c.gamesAt) GamesArrive();
            if (shownAt < 0 && Shown()) shownAt = engine::Time::realtimeSinceStartup();
            if (failAt < 0 && fail > 0) failAt = engine::Time::realtimeSinceStartup();
            Step();
        }
        if (c.shownAt < 0) {
            EXPECT_LT(shownAt, 0);
        } else {
            EXPECT_NEAR(shownAt, c.shownAt, 0.05);
            EXPECT_TRUE(TimeManager::IsTimeFreeze()) << "the page freezes the game's time";
            list->CloseGameList();
            EXPECT_FALSE(TimeManager::IsTimeFreeze());
        }
        if (c.failAt < 0)
            EXPECT_EQ(fail, 0);
        else
            EXPECT_NEAR(failAt, c.failAt, 0.05);
        EXPECT_EQ(success + fail, 1) << "one answer per request";
        EXPECT_EQ(success, c.shownAt >= 0 ? 1 : 0);
    }
}

TEST_F(MoreGamesListTest, ARequestRightNowOnAListNotReadyFailsInTheCall) {
    list->InitWithCheckTimeout();
    StepTo(3);
    list->ShowAndCheckRightNow([this] { ++success; }, [this] { ++fail; }, false);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(success, 0);
    EXPECT_FALSE(Shown());
    StepTo(11);
    EXPECT_EQ(fail, 1) << "and only then";
}

// A callback that throws is logged and still counts as the one answer; a new request first ends
// the pending one with its failure.
TEST_F(MoreGamesListTest, EveryRequestHearsBackExactlyOnceEvenWhenItsCallbackThrows) {
    list->InitWithCheckTimeout();
    StepTo(3);
    int firstFail = 0;
    list->ShowAndCheckAfterTimeout([this] { ++success; }, [&] { ++firstFail; }, false, false);
    Request();
    EXPECT_EQ(firstFail, 1) << "the earlier request is ended by the new one";
    EXPECT_EQ(fail, 0);

    GamesArrive();
    Step(2);
    ASSERT_TRUE(Shown());
    engine::LogCapture log;
    list->ShowAndCheck([this] {
        ++success;
        throw std::runtime_error("boom");
    }, [this] { ++fail; }, false, false, false);
    EXPECT_EQ(fail, 1) << "the pending request, shown, ends as failed when replaced";
    list->CloseGameList();
    EXPECT_EQ(success, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " Close Game List Success Callback Exception : boom"));
    list->CloseGameList();
    StepSeconds(1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1) << "a second close has nobody left to answer";
}

TEST_F(MoreGamesListTest, AClosedPageStaysHalfASecondThenTheListIsDestroyedAndTheNextIsReadyAtOnce) {
    GamesArrive();
    list->InitWithCheckTimeout();
    StepTo(2.5);  // past the start-up wait, after which a new list tests its readiness when asked
    Request(true);
    Step();
    ASSERT_TRUE(Shown());
    list->CloseGameList();
    EXPECT_EQ(success, 1);
    StepSeconds(0.4);
    EXPECT_TRUE(Shown()) << "still up 0.4 s after the close";
    StepSeconds(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(PromotMoreGamesList::existing(), nullptr) << "destroyed";

    list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    list->requireResourceReady = true;  // readiness is remembered while the games stay loaded
    list->ShowAndCheckRightNow([this] { ++success; }, [this] { ++fail; }, false);
    Step();
    EXPECT_TRUE(Shown());

    // Kept rather than destroyed, the next close hides at once.
    list->destroyToClose = false;
    list->CloseGameList();
    StepSeconds(0.6);
    list->ShowAndCheckRightNow([this] { ++success; }, [this] { ++fail; }, false);
    Step();
    ASSERT_TRUE(Shown());
    list->CloseGameList();
    EXPECT_FALSE(Shown()) << "hidden in the call";
    EXPECT_EQ(success, 3);
    EXPECT_EQ(fail, 0);
}

TEST_F(MoreGamesListTest, TheBackKeyClosesAShownPageOnlyWhenAllowed) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        RestartWithTimeline(R"({"events": [{"frame": 10, "key": "Escape", "down": true},
                                           {"frame": 11, "key": "Escape", "down": false}]})");
        Fresh();
        EXPECT_TRUE(list->allowEscapeToClose) << "the template's choice";
        list->allowEscapeToClose = allowed;
        GamesArrive();
        list->InitWithCheckTimeout();
        Request(true);
        Step(5);
        ASSERT_TRUE(Shown());
        Step(45);
        EXPECT_EQ(success, allowed ? 1 : 0);
        EXPECT_EQ(Shown(), !allowed);
    }
}

// With the splash check the page waits up to a second for a splash ad; with the game's clock
// frozen it waits in real time, so it still comes.
TEST_F(MoreGamesListTest, TheSplashWaitEndsAfterASecondAlsoWhileTimeIsFrozen) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "running");
        TearDown();
        SetUp();
        GamesArrive();
        list->InitWithCheckTimeout();
        Step(2);
        engine::GameObject* lock = engine::GameObject::Create("Pause");
        if (frozen) TimeManager::FreezeTime(lock);
        Request(false, true, true);
        StepSeconds(0.9);
        EXPECT_FALSE(Shown());
        StepSeconds(0.2);
        EXPECT_TRUE(Shown());
        list->CloseGameList();
        EXPECT_EQ(success, 1);
    }
}

TEST_F(MoreGamesListTest, TheServersMoreGamesSwitchFailsThePageAForbiddenSplashAloneSucceedsWithoutIt) {
    struct Case {
        const char* what;
        const char* moreGames;  // the switch
        const char* positions;  // the allowed interstitial positions
        bool success;
    };
    for (const Case& c : {Case{"more games off", "0", "", false}, Case{"splash not allowed", "1", "2,3", true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        GamesArrive();
        hub->promotFlag.enable_moregame_interstitial = c.moreGames;
        hub->promotFlag.enable_interstitial_pos = c.positions;
        hub->promotFlag.ExplainValues();
        list->InitWithCheckTimeout();
        Step(2);
        bool everShown = false;
        Request(false, true, true);
        for (int i = 0; i < 120; ++i) {
            everShown = everShown || Shown();
            Step();
        }
        EXPECT_FALSE(everShown);
        EXPECT_EQ(success, c.success ? 1 : 0);
        EXPECT_EQ(fail, c.success ? 0 : 1);
    }
}

// Readiness of the template's kind: the icons of up to four games must be loaded.
TEST_F(MoreGamesListTest, WithResourcesRequiredTheGamesIconsDecide) {
    list->requireResourceReady = true;
    ASSERT_FALSE(list->landscapeResourceReadyConfig.empty());
    GamesArrive();
    EXPECT_FALSE(list->CheckGameListReadyToShow()) << "the game has no icon loaded";
    for (auto& config : list->landscapeResourceReadyConfig) config.gameCount = 0;  // entries off
    for (auto& config : list->portraitResourceReadyConfig) config.gameCount = 0;
    EXPECT_TRUE(list->CheckGameListReadyToShow());
    hub->promotGames.clear();
    EXPECT_FALSE(list->CheckGameListReadyToShow()) << "no games, no page";
    EXPECT_FALSE(PromotMoreGamesList::cachePreReadyToShow);
}

}  // namespace
