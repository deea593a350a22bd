// The unpromoted pages on the loopback server: installed promoted games replaced from them, the
// scroll lists' requests answered page by page up to the end mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "promotion/data/promot_platform.h"
#include "promotion/views/hub_fixture.h"
#include "sdk/device/device_settings.h"

namespace {
using namespace PromotSystem;
using testing_support::RecordedRequest;
using testing_support::ServedReply;
using Games = std::vector<PromotResponseGameInfoAndResource>;
using Answers = std::vector<std::vector<std::string>>;

constexpr const char* kFlag = "/game/promote/enable";
constexpr const char* kList = "/game/promote/active/list";
constexpr const char* kPages = "/game/promote/inactive/list";
constexpr const char* kResources = "/game/resource/list";

std::string StoreUrl(const std::string& package) { return "https://play.test/store/apps/details?id=" + package; }

// A game of the list or a page, with an icon unless told otherwise.
std::string GameJson(const std::string& id, const std::string& package = "", bool icon = true) {
    // An empty package means com.other. plus the id, which SetUp does not install; com.maker.racer
    // or com.maker.bike makes the game count as installed.
    nlohmann::json game{{"game_id", id}, {"name", id}, {"url", StoreUrl(package.empty() ? "com.other." + id : package)}};
    game["resources"] = nlohmann::json::array();
    if (icon) game["resources"].push_back({{"resource_id", id + "-icon"}, {"resource_type", 0}});
    return game.dump();
}

std::vector<std::string> Ids(const Games& games) {
    std::vector<std::string> ids;
    for (const auto& game : games) ids.push_back(game.game_id);
    return ids;
}

class HubPagesTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        sdk::device::DeviceSettings device;
        device.androidStoreHost = "play.test";
        device.installedPackages = {"com.maker.racer", "com.maker.bike"};
        sdk::device::DeviceSettings::Override(device);
        PromotPlatform::Forget();
        server.Script(kFlag, ServedReply::Json(R"({"code":"0000","enable_promote_other":1,"game_id":"self"})"));
        // Looks the page up when the request comes, so tests can set pages after SetUp. A page
        // that was not set is answered with code 0000 and no games, which the hub takes as the end
        // of the list.
        server.http().Route(kPages, [this](const RecordedRequest& request) {
            const std::string page = nlohmann::json::parse(request.body).value("page", "");
            // The route handler and the test body both reach 'pages', and a request may be served
            // while the test goes on, so both sides lock.
            std::lock_guard<std::mutex> lock(mutex);
            auto found = pages.find(page);
            return ServedReply::Json(R"({"code":"0000","games":[)" + (found == pages.end() ? "" : found->second) + "]}");
        });
    }
    void TearDown() override {
        sdk::device::DeviceSettings::Override(std::nullopt);
        HubFixture::TearDown();
    }
    // Takes games as JSON text already joined by commas. The list is fetched by Init, so this has
    // to come first.
    void SetList(const std::string& games) {
        server.Script(kList, ServedReply::Json(R"({"code":"0000","inner_games":[)" + games + "]}"));
    }
    void SetPage(const std::string& page, const std::string& games) {
        std::lock_guard<std::mutex> lock(mutex);
        pages[page] = games;
    }
    // A scroll list's request from a fresh object; each call it gets is one entry of 'answers'.
    GetGameInfoRequest AskUnPromot(int startIndex, Answers& answers) {
        // The callback refers to 'answers', so that variable has to outlive the request, even one
        // still waiting. The end mark is a call without games and shows up as an empty entry.
        return hub->GetUnPromotGameInfos(engine::GameObject::Create("List"), [&answers](Games& games) { answers.push_back(Ids(games)); },
                                         startIndex);
    }

    std::mutex mutex;
    std::map<std::string, std::string> pages;
};

TEST_F(HubPagesTest, InstalledGamesAreReplacedFromThePageAndAllGoBackWhenTheResourceRequestFails) {
    const std::string icon = R"([{"resource_id":"x","resource_type":0}])";
    // Installed r1 and r2 call for u1 and u2 from the page. In the first case u1 has an icon and
    // is promoted, u2 has none and goes behind u3, and zz, never asked for, is only logged. When
    // the request fails, u1 and u2 return to the front and r1 and r2 stay installed. In the third
    // case u2 is missing from the reply, so it returns to the front and r2 stays.
    struct Case {
        const char* name;
        std::string resourcesReply;
        std::vector<std::string> promoted, installed, unpromoted;
        const char* logged;
    } cases[] = {
        {"resources arrive",
         R"({"code":"0000","results":[{"game_id":"u1","resources":)" + icon +
             R"(},{"game_id":"u2","resources":[]},{"game_id":"zz","resources":)" + icon + "}]}",
         {"g1", "u1"}, {}, {"u3", "u2"}, "Unknown Addition Game Id:zz"},
        {"resource request fails", R"({"code":"5000","msg":"busy"})", {"g1"}, {"r1", "r2"}, {"u1", "u2", "u3"},
         "RequestAdditionResourceFail:"},
        {"a game left out of the reply goes back",
         R"({"code":"0000","results":[{"game_id":"u1","resources":)" + icon + "}]}",
         {"g1", "u1"}, {"r2"}, {"u2", "u3"}, nullptr},
    };
    SetList(GameJson("g1") + "," + GameJson("r1", "com.maker.racer") + "," + GameJson("r2", "com.maker.bike"));
    SetPage("1", GameJson("u1") + "," + GameJson("u2") + "," + GameJson("u3"));
    for (const auto& c : cases) {
        server.Script(kResources, ServedReply::Json(c.resourcesReply));
        // The server's log runs on through the cases, so each one compares with the count before
        // its own Init.
        const int resourceRequests = server.Count(kResources);
        engine::LogCapture log;
        hub->Init("Zone", "English");
        // Asked before the list: answered once the replacements are settled.
        Answers promoted;
        hub->GetPromotGameInfos(engine::GameObject::Create("List"), [&](Games& games) { promoted.push_back(Ids(games)); });
        ASSERT_TRUE(StepUntil([&] { return !promoted.empty(); })) << c.name;
        EXPECT_EQ(server.Count(kResources), resourceRequests + 1) << c.name;
        // A single entry: the callback came once, with the replacements settled, and not an
        // earlier time with g1 alone.
        EXPECT_EQ(promoted, Answers{c.promoted}) << c.name;
        EXPECT_EQ(Ids(hub->promotGames), c.promoted) << c.name;
        EXPECT_EQ(Ids(hub->promotGames_Installed), c.installed) << c.name;
        EXPECT_TRUE(hub->promotGames_Addition.empty()) << c.name;
        EXPECT_EQ(Ids(hub->unPromotGames), c.unpromoted) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
        }
    }
    // Only the two replacements were asked for, with the list's resource types.
    const auto requests = server.Requests();
    for (const auto& request : requests) {
        if (request.path != kResources) continue;
        const auto ids = nlohmann::json::parse(request.body).at("game_ids");
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(ids[0].at("game_id"), "u1");
        EXPECT_EQ(ids[1].at("game_id"), "u2");
        EXPECT_EQ(ids[0].at("resource_type").size(), hub->promotListResourceTypes.size());
    }
}

TEST_F(HubPagesTest, ScrollListsAreAnsweredPageByPageUpToTheEndMark) {
    SetList(GameJson("g1"));
    SetPage("1", GameJson("a") + "," + GameJson("b"));
    SetPage("2", GameJson("c") + "," + GameJson("gone", "com.maker.racer") + "," + GameJson("bare", "", false));
    hub->Init("Zone", "English");
    ASSERT_TRUE(StepUntil([&] { return hub->unPromotGames.size() == 2; }));
    // The page size is taken from page 1, which brought a and b.
    EXPECT_EQ(hub->unPromotGamesPageElementCount, 2);
    EXPECT_EQ(server.Count(kPages), 1) << "page 1 follows the list, no further page unasked";
    const auto requests = server.Requests();
    const auto list = std::find_if(requests.begin(), requests.end(), [](const RecordedRequest& r) { return r.path == kList; });
    const auto page = std::find_if(requests.begin(), requests.end(), [](const RecordedRequest& r) { return r.path == kPages; });
    // The comparison also shows that the list request was found, since the end iterator is not
    // less than any other.
    ASSERT_TRUE(list < page && page != requests.end());
    EXPECT_EQ(nlohmann::json::parse(page->body).value("page", ""), "1");

    Answers first, second;
    // The two games a and b fill a page of two, so the request is answered within the call.
    EXPECT_TRUE(AskUnPromot(0, first).isDone());
    EXPECT_EQ(first, (Answers{{"a", "b"}}));
    // Page 2 loses its installed game and the one without an icon; page 3 is empty: the end.
    const GetGameInfoRequest waiting = AskUnPromot(2, second);
    // Index 2 lies past a and b, so there is nothing to hand out until page 2 arrives.
    EXPECT_TRUE(waiting.InRequesting());
    ASSERT_TRUE(StepUntil([&] { return !second.empty(); }));
    EXPECT_TRUE(waiting.isDone()) << "the list's copy sees the answer";
    // Page 2 leaves only c, one short of a page of two, so the hub goes on to page 3. That one is
    // empty, so c is handed out as it is and the end mark follows.
    EXPECT_EQ(second, (Answers{{"c"}, {}}));
    EXPECT_EQ(server.Count(kPages), 3);
    EXPECT_TRUE(hub->HasReachUnPromotListEnd());
    EXPECT_FALSE(hub->NeedLoadMore(3, 3, 2));

    // After the last page: from the end, or beyond it, an empty list and the end mark at once.
    for (int start : {3, 10}) {
        // The hub now holds a, b and c, so index 3 is exactly the end and 10 lies beyond it.
        Answers late;
        EXPECT_TRUE(AskUnPromot(start, late).isDone()) << start;
        EXPECT_EQ(late, (Answers{{}, {}})) << start;
    }
    engine::LogCapture log;
    // A direct request after the end is refused before it reaches the server: an error is logged
    // and the count stays at three.
    hub->RequestUnPromotListFromServer();
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RequestUnPromotListFail:Has Reach The End"));
    EXPECT_EQ(server.Count(kPages), 3);
}

// No page is set, so page 1 comes back empty. The waiting list must still get both calls, an empty
// list and the end mark, or it would wait for ever.
TEST_F(HubPagesTest, AnEmptyCatalogueStillEndsTheWaitingLists) {
    SetList(GameJson("g1"));
    hub->Init("Zone", "English");
    Answers answers;
    AskUnPromot(0, answers);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (Answers{{}, {}}));
    // There was no game from which to take a page size, so it is -1; a current page of -1 stands
    // for the end of the list.
    EXPECT_EQ(hub->unPromotGamesPageElementCount, -1);
    EXPECT_EQ(hub->unPromotGamesCurrentPage, -1);
}

TEST_F(HubPagesTest, AFailedPageIsAskedAgainWhenAListNeedsGames) {
    SetList(GameJson("g1"));
    // Replaces the route made in SetUp, so that every page request of this test is refused.
    server.http().Route(kPages, [](const RecordedRequest&) { return ServedReply::Json(R"({"code":"5000","msg":"busy"})"); });
    hub->Init("Zone", "English");
    Answers promoted;
    hub->GetPromotGameInfos(engine::GameObject::Create("List"), [&](Games& games) { promoted.push_back(Ids(games)); });
    // The refusal must have been handled as well as sent, hence the second condition; otherwise
    // the silence checked next would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return server.Count(kPages) == 1 && !ServerConnector::inActioning(); }));
    Settle();
    EXPECT_EQ(server.Count(kPages), 1) << "not retried at once";
    EXPECT_EQ(promoted, Answers{{"g1"}}) << "no replacement will come: the promoted games are answered";
    Answers answers;
    // There are no games to hand out and the end is not reached, so this request makes the hub ask
    // for the page again.
    AskUnPromot(0, answers);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kPages) == 2; }));
    // A failed page is not the end of the list: no end mark is sent and the list goes on waiting.
    EXPECT_TRUE(answers.empty());
}

// Without a server: the hub's lists set by hand.
TEST_F(HubPagesTest, ADestroyedListIsDroppedUncalledAndAThrowingCallbackCountsAsAnswered) {
    hub->unPromotGamesPageElementCount = 2;
    hub->unPromotGames.resize(1);
    hub->unPromotGames[0].game_id = "a";
    Answers gone;
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    const GetGameInfoRequest dropped =
        hub->GetUnPromotGameInfos(doomed, [&](Games& games) { gone.push_back(Ids(games)); }, 0);
    const GetGameInfoRequest throwing = hub->GetUnPromotGameInfos(
        engine::GameObject::Create("Throws"), [](Games&) { throw std::runtime_error("row template missing"); }, 0);
    EXPECT_EQ(hub->cacheGetUnPromotGameInfosCallbacks.size(), 2u) << "one game of a page of two: both wait";
    // Only the object goes here; its request stays cached until the callbacks are next run.
    engine::Destroy(doomed);
    Step();

    engine::LogCapture log;
    // Declares the end by hand, so the next request is answered with the one game there is, and
    // the two waiting requests are dealt with in the same pass.
    hub->unPromotGamesCurrentPage = -1;
    Answers answers;
    AskUnPromot(0, answers);
    EXPECT_EQ(answers, (Answers{{"a"}, {}}));
    EXPECT_TRUE(gone.empty());
    // The dropped request was never answered, so its copy still reads as requesting. The one whose
    // callback threw counts as answered, and its exception did not keep the later list from
    // getting its games.
    EXPECT_TRUE(dropped.InRequesting());
    EXPECT_TRUE(throwing.isDone());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invoke UnPromotGameInfosCallBack Error:row template missing"));
    EXPECT_TRUE(hub->cacheGetUnPromotGameInfosCallbacks.empty());
}

TEST_F(HubPagesTest, TheOfferWallButtonNeedsTheSwitchesAndARewardingGameUnlessTheRewardCullIsOff) {
    PromotResponseGameInfoAndResource rewarding, plain;
    rewarding.game_id = "r";
    rewarding.gtoken = "50";
    rewarding.gtoken_desc = "Reach level 5";
    plain.game_id = "p";
    // With promotion on, an empty offerWall allows the button just as "1" does, while "0" hides
    // it. With the reward cull on, one rewarding game among others is enough, as in the first row.
    // With it off a plain game will do, but an empty list still hides the button.
    struct Case {
        bool promote;
        const char* offerWall;
        Games games;
        bool cullEmptyReward, expected;
    } cases[] = {
        {true, "", {plain, rewarding}, true, true},
        {true, "1", {plain}, true, false},
        {true, "1", {plain}, false, true},
        {true, "0", {rewarding}, true, false},
        {false, "", {rewarding}, true, false},
        {true, "", {}, false, false},
    };
    for (const auto& c : cases) {
        hub->SetEnablePromot(c.promote);
        hub->promotFlag.enable_offerwall = c.offerWall;
        hub->promotGames = c.games;
        hub->SetCullEmptyOfferWallReward(c.cullEmptyReward);
        EXPECT_EQ(hub->CheckAllowOfferWallButton(), c.expected)
            << c.promote << " '" << c.offerWall << "' " << c.games.size() << " " << c.cullEmptyReward;
    }
}

}  // namespace
