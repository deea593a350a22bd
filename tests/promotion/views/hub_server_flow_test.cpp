#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "promotion/data/promot_platform.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_system_managers.h"
#include "sdk/device/device_settings.h"
#include "support/engine_fixture.h"
#include "support/promotion_test_server.h"
#include "promotion/views/hub_fixture.h"

namespace {
using namespace PromotSystem;
using testing_support::PromotionTestServer;
using testing_support::ServedReply;
using T = PromotResourceType;

constexpr const char* kFlag = "/game/promote/enable";
constexpr const char* kList = "/game/promote/active/list";
constexpr const char* kBroadcast = "/game/broadcast";
constexpr const char* kStart = "/statistic/game/start";
constexpr const char* kInstall = "/statistic/game/install";
constexpr const char* kRacerUrl = "https://play.test/store/apps/details?id=com.maker.racer";

PromotResponseGameInfoAndResource Game(const std::string& id, bool interstitial = false, std::vector<T> types = {},
                                       const std::string& url = "") {
    PromotResponseGameInfoAndResource game;
    game.game_id = id;
    game.interstitial = interstitial;
    game.url = url.empty() ? "https://play.test/store/apps/details?id=com.other." + id : url;
    for (T type : types) {
        PromotResponseResourceInfo resource;
        resource.resource_type = type;
        resource.resource_id = id + std::to_string(static_cast<int>(type));
        game.resources.push_back(resource);
    }
    return game;
}

std::vector<std::string> Ids(const std::vector<PromotResponseGameInfoAndResource>& games) {
    std::vector<std::string> ids;
    for (const auto& game : games) ids.push_back(game.game_id);
    return ids;
}

class HubServerFlowTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        sdk::device::DeviceSettings device;
        device.androidStoreHost = "play.test";
        device.installedPackages = {"com.maker.racer"};
        sdk::device::DeviceSettings::Override(device);
        PromotPlatform::Forget();
    }
    void TearDown() override {
        sdk::device::DeviceSettings::Override(std::nullopt);
        HubFixture::TearDown();
    }
};

TEST_F(HubServerFlowTest, StartUpAsksForTheSwitchesThenEventsListAndBroadcasts) {
    server.Script(kFlag, ServedReply::Json(R"({"code":"0000","enable_promote_other":1,"game_id":"self"})"));
    server.Script(kList, ServedReply::Json(R"({"code":"0000","inner_games":[{"game_id":"g1"},{"game_id":"g2"}],
        "ext_games":[{"game_id":"g3","url":"https://play.test/store/apps/details?id=com.maker.racer"}]})"));
    server.Script(kBroadcast, ServedReply::Json(R"({"code":"0000","result":[{"id":"b1","sort":"2"},{"id":"b2","sort":"1"}]})"));
    hub->Init("Europe/Paris", "English");
    ASSERT_TRUE(StepUntil([&] {
        return server.Count(kList) == 1 && server.Count(kBroadcast) == 1 && server.Count(kStart) == 1 &&
               PromotPlayerPrefs::hasSendInstalledEvent() && hub->promotBroadcasts().result.size() == 2 &&
               !hub->promotGames.empty();
    }));
    EXPECT_EQ(server.Count(kFlag), 1);
    EXPECT_EQ(server.Count(kInstall), 1);
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(Ids(hub->promotGames_Installed), (std::vector<std::string>{"g3"}));
    EXPECT_EQ(hub->promotBroadcasts().result[0].id, "b2");

    // The install event reaches the server once per installation.
    hub->Init(true);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kStart) == 2 && server.Count(kList) == 2; }));
    Settle();
    EXPECT_EQ(server.Count(kInstall), 1);
}

TEST_F(HubServerFlowTest, ASwitchFailureIsRetriedOnceUnlessTheServerRefusedTheRequest) {
    struct Case {
        const char* reply;
        int requests;
    } cases[] = {
        {R"({"code":"2001","msg":"bad sign"})", 1},
        {R"({"code":"5000","msg":"busy"})", 2},
    };
    for (const auto& c : cases) {
        server.Script(kFlag, ServedReply::Json(c.reply));
        const int before = server.Count(kFlag);
        hub->Init("Zone", "English");
        ASSERT_TRUE(StepUntil([&] { return server.Count(kFlag) == before + c.requests; })) << c.reply;
        Settle();
        EXPECT_EQ(server.Count(kFlag), before + c.requests) << c.reply;
        EXPECT_EQ(server.Count(kList), 0);
        EXPECT_FALSE(hub->enablePromot());
    }
}

TEST_F(HubServerFlowTest, AFailedListIsAskedForOnceMore) {
    server.Script(kFlag, ServedReply::Json(R"({"code":"0000","enable_promote_other":1})"));
    server.Script(kList, ServedReply::Json(R"({"code":"5000","msg":"busy"})"));
    hub->Init("Zone", "English");
    ASSERT_TRUE(StepUntil([&] { return server.Count(kList) == 2; }));
    Settle();
    EXPECT_EQ(server.Count(kList), 2);
    EXPECT_TRUE(hub->promotGames.empty());
}

TEST_F(HubServerFlowTest, PromotionOffSendsNoListRequest) {
    server.Script(kFlag, ServedReply::Json(R"({"code":"0000","enable_promote_other":0})"));
    engine::LogCapture log;
    hub->Init("Zone", "English");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("RequestPromotListFail:Has Disable Promot"); }));
    Settle();
    EXPECT_EQ(server.Count(kList), 0);
    EXPECT_EQ(server.Count(kBroadcast), 1);
}

TEST_F(HubServerFlowTest, BroadcastsWaitForTheZoneAndLanguage) {
    engine::LogCapture log;
    hub->RequestPromotBroadcastsFromServer();
    Settle();
    EXPECT_EQ(server.Count(kBroadcast), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before call RequestPromotBroadcastsFromServer"));
}

TEST_F(HubServerFlowTest, ListBuildingPicksTheCandidatesOfEachUnit) {
    hub->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    hub->promotFullScreenInterstitialResourceTypes = {T::FullScreenHouseAd, T::Icon};
    hub->promotVideoResourceTypes = {T::ShortVideo};
    struct Case {
        const char* name;
        std::vector<PromotResponseGameInfoAndResource> special, inner, outer;
        std::vector<std::string> games, installed, interstitial, fullScreen, video;
    } cases[] = {
        {"special games win",
         {Game("s1", false, {T::InterstitialHouseAd})},
         {Game("i1")},
         {Game("o1")},
         {"s1"}, {}, {"s1"}, {}, {}},
        {"no flag: every game is a candidate",
         {},
         {Game("a", false, {T::InterstitialHouseAd, T::ShortVideo}), Game("b", false, {T::FullScreenHouseAd, T::Icon})},
         {Game("c", false, {T::Icon})},
         {"a", "b", "c"}, {}, {"a"}, {"b"}, {"a"}},
        {"flagged games only, installed ones culled",
         {},
         {Game("a", true, {T::InterstitialHouseAd}), Game("b", false, {T::InterstitialHouseAd}),
          Game("r", true, {T::InterstitialHouseAd}, kRacerUrl)},
         {},
         {"a", "b"}, {"r"}, {"a"}, {}, {}},
    };
    for (const auto& c : cases) {
        PromotResponseBodyOnPromotGames reply;
        reply.special_games = c.special;
        reply.inner_games = c.inner;
        reply.ext_games = c.outer;
        hub->BuildPromotLists(reply);
        EXPECT_EQ(Ids(hub->promotGames), c.games) << c.name;
        EXPECT_EQ(Ids(hub->promotGames_Installed), c.installed) << c.name;
        EXPECT_EQ(Ids(hub->promotInterstitialGames), c.interstitial) << c.name;
        EXPECT_EQ(Ids(hub->promotFullScreenInterstitialGames), c.fullScreen) << c.name;
        EXPECT_EQ(Ids(hub->promotVideoGames), c.video) << c.name;
    }
}

TEST_F(HubServerFlowTest, BroadcastsAboutThisGameOrAnInstalledOneAreCulledAndTheRestSortedStably) {
    hub->promotFlag.game_id = "self";
    auto broadcast = [](const char* id, int sort, const char* gameId = nullptr, const std::string& url = "") {
        PromotResponseBroadcastInfo b;
        b.id = id;
        b.sort = sort;
        if (gameId) {
            b.type = "1";
            b.hasGame = true;
            b.game = Game(gameId, false, {}, url);
        }
        return b;
    };
    PromotResponseBodyGameBroadcasts reply;
    reply.result = {broadcast("a", 1), broadcast("mine", 0, "self"), broadcast("b", 0), broadcast("inst", 0, "r", kRacerUrl),
                    broadcast("c", 1, "g"), broadcast("d", 0)};
    hub->SetPromotBroadcasts(reply);
    engine::LogCapture log;
    hub->CullBroadcasts();
    std::vector<std::string> ids;
    for (const auto& b : hub->promotBroadcasts().result) ids.push_back(b.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cull target Broadcast Game is current runing game:"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cull installed Broadcast Game "));

    // With the cull off, the installed game's broadcast stays.
    hub->SetPromotBroadcasts(reply);
    hub->SetCullInstalledGames(false);
    hub->CullBroadcasts();
    EXPECT_EQ(hub->promotBroadcasts().result.size(), 5u);
}

}  // namespace
