#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "promotion/data/promot_cache.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"
#include "support/promotion_test_server.h"
#include "promotion/views/hub_fixture.h"

namespace {
using namespace PromotSystem;
using State = PromotResourceInfoLoaderState;
using testing_support::PromotionTestServer;
using testing_support::ReplyFault;
using testing_support::ServedReply;

class HubResourceLoadingTest : public HubFixture {
protected:
    // A picture served at "/files/<id>.png" with its digest, unless the reply says otherwise.
    PromotResponseResourceInfo Served(const std::string& id, ServedReply reply = {}, bool rightDigest = true) {
        const std::string body = "bytes of " + id;
        if (reply.body.empty() && reply.status == 200) reply = ServedReply::Text(body).With(reply.fault, reply.delaySeconds);
        server.ServeFile(id + ".png", reply);
        PromotResponseResourceInfo resource;
        resource.resource_id = id;
        resource.resource_type = PromotResourceType::Icon;
        resource.name = id + ".png";
        resource.md5 = rightDigest ? engine::Hashes::Md5Hex(body) : engine::Hashes::Md5Hex("other");
        resource.url = server.FileUrl(id + ".png");
        return resource;
    }
    State StateOf(const PromotResponseResourceInfo& r) {
        auto* loader = hub->FindLoader({r.resource_type, r.resource_id});
        return loader ? loader->state : State::None;
    }

};

TEST_F(HubResourceLoadingTest, AtMostFiveDownloadAtOnceAndACachedFileIsNotFetchedAgain) {
    std::vector<PromotResponseResourceInfo> resources;
    for (int i = 0; i < 7; ++i) resources.push_back(Served("r" + std::to_string(i), ServedReply().With(ReplyFault::Slow, 0.2)));
    for (const auto& r : resources) hub->GetResourceLoader(true, &r);
    EXPECT_EQ(hub->inRequestingInfoLoaderList.size(), 5u);
    EXPECT_EQ(hub->waitingInfoLoaderList.size(), 2u);
    EXPECT_EQ(StateOf(resources[6]), State::DelayInRequesting);
    ASSERT_TRUE(StepUntil([&] {
        return std::all_of(resources.begin(), resources.end(), [&](const auto& r) { return StateOf(r) == State::Success; });
    }));
    EXPECT_TRUE(hub->inRequestingInfoLoaderList.empty());
    EXPECT_EQ(hub->requireAutoFreshResourceTypes, std::vector<PromotResourceType>{PromotResourceType::Icon});

    hub->items.clear();
    hub->GetResourceLoader(true, &resources[0]);
    ASSERT_TRUE(StepUntil([&] { return StateOf(resources[0]) == State::Success; }));
    EXPECT_EQ(server.Count("/files/r0.png"), 1);
}

TEST_F(HubResourceLoadingTest, BadDownloadsEndFailedAndAStaleCachedFileIsFetchedAfresh) {
    engine::LogCapture log;
    const auto wrong = Served("wrong", {}, false);
    const auto missing = Served("missing", ServedReply::Text("gone", 404));
    PromotResponseResourceInfo local = Served("local");
    local.url = "file:///etc/hostname";
    for (const PromotResponseResourceInfo* r : std::vector<const PromotResponseResourceInfo*>{&wrong, &missing, &local})
        hub->GetResourceLoader(true, r);
    ASSERT_TRUE(StepUntil([&] {
        return StateOf(wrong) == State::Failed && StateOf(missing) == State::Failed && StateOf(local) == State::Failed;
    }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error Data File MD5"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not http or https"));

    // A cached file whose digest no longer matches is replaced by a fresh download.
    const auto fresh = Served("fresh");
    PromotCache::SaveFileToCachesDir(fresh.GetCacheFileName(), "stale bytes", true);
    hub->GetResourceLoader(true, &fresh);
    ASSERT_TRUE(StepUntil([&] { return StateOf(fresh) == State::Success; }));
    EXPECT_EQ(server.Count("/files/fresh.png"), 1);
}

TEST_F(HubResourceLoadingTest, AnExpiredAddressRefetchesTheListsAndKeepsTheGoodLoaders) {
    const auto good = Served("good");
    hub->GetResourceLoader(true, &good);
    ASSERT_TRUE(StepUntil([&] { return StateOf(good) == State::Success; }));
    hub->maxExpiresResourceUrlCount = 1;
    engine::LogCapture log;
    const auto expired = Served("old", ServedReply::Text("<Error><Code>AccessDenied</Code><Expires>x</Expires></Error>", 403));
    hub->GetResourceLoader(true, &expired);
    ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Error, "RequestPromotListFail:Has Disable Promot"); }));
    EXPECT_EQ(StateOf(good), State::Success);
    EXPECT_EQ(hub->FindLoader({expired.resource_type, expired.resource_id}), nullptr);
    EXPECT_TRUE(hub->expiresUrlInfoLoaderList.empty());
}

}  // namespace

namespace {
PromotResponseGameInfoAndResource GameWithIcon(const std::string& id) {
    PromotResponseGameInfoAndResource game;
    game.game_id = id;
    PromotResponseResourceInfo icon;
    icon.resource_id = id;
    icon.name = id + ".png";
    icon.url = "https://127.0.0.1:1/" + id + ".png";
    game.resources.push_back(icon);
    return game;
}

using HubReadinessTest = HubFixture;

TEST_F(HubReadinessTest, PicksAvoidTheGameShownLastAndNeedPromotionOn) {
    std::vector<PromotResponseGameInfoAndResource> games{GameWithIcon("a"), GameWithIcon("b")};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo(games, &games[0])->game_id, "b");
    games.pop_back();
    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo(games, &games[0])->game_id, "a") << "one game is shown again";
    EXPECT_FALSE(PromotSystemManagers::GetRandomGamsInfo({}, nullptr));

    hub->promotInterstitialGames = games;
    hub->promotInterstitialResourceTypes.clear();
    EXPECT_FALSE(hub->IsPromotInterstitialReady()) << "promotion is off";
    hub->SetEnablePromot(true);
    EXPECT_TRUE(hub->IsPromotInterstitialReady()) << "a kind with no resource types needs no download";
}

TEST_F(HubReadinessTest, OnlyTheFirstFiveCandidatesAreDownloadedAheadWhileTheBannerFetchesAll) {
    hub->SetEnablePromot(true);
    hub->promotInterstitialResourceTypes = {PromotResourceType::Icon};
    for (int i = 0; i < 7; ++i) hub->promotInterstitialGames.push_back(GameWithIcon("g" + std::to_string(i)));
    EXPECT_FALSE(hub->IsPromotInterstitialReady());
    auto made = [&](const std::string& id) { return hub->FindLoader({PromotResourceType::Icon, id}) != nullptr; };
    EXPECT_TRUE(made("g4"));
    EXPECT_FALSE(made("g5"));

    hub->promotGames = hub->promotInterstitialGames;
    EXPECT_FALSE(hub->IsPromotBannerReady());
    EXPECT_TRUE(made("g6"));
}
TEST_F(HubReadinessTest, ANewListStartsTheDownloadsAndTheRefreshFillsTheReadyLists) {
    server.ServeFile("i.png", ServedReply::Text("icon bytes"));
    PromotResponseGameInfoAndResource game = GameWithIcon("i");
    game.resources[0].url = server.FileUrl("i.png");
    PromotResponseBodyOnPromotGames reply;
    reply.inner_games = {game};
    hub->SetEnablePromot(true);
    hub->BuildPromotLists(reply);
    ASSERT_TRUE(StepUntil([&] { return !hub->requireAutoFreshResourceTypes.empty(); }));
    EXPECT_TRUE(hub->promotBannerResourceReadyGames.empty());
    StepSeconds(10.1);
    EXPECT_TRUE(hub->requireAutoFreshResourceTypes.empty());
    EXPECT_EQ(hub->promotBannerResourceReadyGames.size(), 1u);
    EXPECT_TRUE(hub->IsPromotBannerReady());
}
TEST_F(HubReadinessTest, BroadcastPickTakesTheNextReadyOneAndStartsMediaDownloads) {
    PromotResponseBodyGameBroadcasts reply;
    auto add = [&](const char* id, const char* content, const char* image) {
        PromotResponseBroadcastInfo& b = reply.result.emplace_back();
        b.id = id;
        b.content = content;
        b.image = image;
    };
    add("t1", "news", "");
    add("m1", "", "https://127.0.0.1:1/media/m1.png");
    add("t2", "more news", "");
    EXPECT_FALSE(hub->GetPromotBroadcastInfo(nullptr, nullptr)) << "values not yet explained";
    reply.ExplainValues();
    hub->SetPromotBroadcasts(reply);
    const auto& list = hub->promotBroadcasts().result;
    EXPECT_EQ(hub->GetPromotBroadcastInfo(nullptr, nullptr)->id, "t1");
    EXPECT_EQ(hub->GetPromotBroadcastInfo(&list[0], nullptr)->id, "t2") << "the media one has nothing loaded";
    EXPECT_EQ(hub->GetPromotBroadcastInfo(&list[2], nullptr)->id, "t1");
    EXPECT_EQ(hub->GetPromotBroadcastInfo(&list[1], nullptr)->id, "t1") << "an unknown previous one gives the first";
    const std::vector<PromotBroadcastType> mediaOnly{PromotBroadcastType::MediaOnly};
    EXPECT_FALSE(hub->GetPromotBroadcastInfo(nullptr, &mediaOnly));
    ASSERT_NE(list[1].imageResourceInfo(), nullptr);
    EXPECT_NE(hub->FindLoader({list[1].imageResourceInfo()->resource_type, list[1].imageResourceInfo()->resource_id}), nullptr);
}
TEST_F(HubReadinessTest, UnitsWithTheSameTypesInAnyOrderShareOneReadyGroup) {
    std::vector<PromotResourceType> first{PromotResourceType::FullScreenHouseAd, PromotResourceType::Icon};
    std::vector<PromotResourceType> second{PromotResourceType::Icon, PromotResourceType::FullScreenHouseAd};
    PromotResourceReadyInfo* a = hub->ChechAndGetPromotGameReadyInfo(&first);
    PromotResourceReadyInfo* b = hub->ChechAndGetPromotGameReadyInfo(&second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
    EXPECT_EQ(hub->unSpeicalItemResourceReadyInfoList.size(), 1u);
    std::vector<PromotResourceType> none;
    EXPECT_EQ(hub->ChechAndGetPromotGameReadyInfo(&none), nullptr);
    EXPECT_EQ(hub->ChechAndGetPromotGameReadyInfo(nullptr), nullptr);

    hub->promotGames = {GameWithIcon("a"), GameWithIcon("b")};
    hub->SetEnablePromot(true);
    EXPECT_FALSE(hub->IsPromotResourceReady(&none));
    EXPECT_TRUE(hub->IsPromotResourceReady(2, {}));
    EXPECT_FALSE(hub->IsPromotResourceReady(3, {}));
    EXPECT_FALSE(hub->IsPromotResourceReady(1, {PromotResourceType::Icon})) << "nothing downloaded";
}
}  // namespace
