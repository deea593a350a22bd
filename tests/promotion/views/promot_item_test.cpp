/*
 * Covers promotion units, offer wall rewards and the hub's game lists without a server. FakeUnit
 * supplies readiness and games, while the PromotItem code under test decides when to ask for a
 * game, fill the detail rows and hide the root. A unit waits until it is ready, shows a game in
 * its rows, then looks for another one on a timer. The reward and hub tests call their classes
 * directly and need no unit.
 */
#include "promotion/views/promot_item.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;

PromotResponseGameInfoAndResource Game(const std::string& id) {
    PromotResponseGameInfoAndResource game;
    game.game_id = id;
    return game;
}

// A unit whose readiness and games the test sets; it picks the first game other than the shown one.
class FakeUnit : public PromotItem {
    ENGINE_COMPONENT(FakeUnit)
public:
    bool ready = false;
    std::vector<PromotResponseGameInfoAndResource> games;
    int picks = 0;

    bool IsPromotInfoReady() override { return ready; }
    // With no shown game the first entry is returned. If the shown game is the only one, it comes
    // back again, which lets a test offer the same pick twice; an empty list gives nothing. The
    // counter goes up on each call, whatever the result.
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* cullItem) override {
        ++picks;
        for (const auto& game : games)
            if (!cullItem || game.game_id != cullItem->game_id) return game;
        if (!games.empty()) return games.front();
        return std::nullopt;
    }
};
}  // namespace
ENGINE_REGISTER_COMPONENT(FakeUnit, "Tests.FakeUnit", PromotSystem::PromotItem)

namespace {
class PromotItemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::GameObject* go = engine::GameObject::Create("Unit");
        root = engine::GameObject::Create("Root");
        root->transform()->SetParent(go->transform());
        mainRow = engine::GameObject::Create("Row")->AddComponent<PromotDetailFillItem>();
        extraRow = engine::GameObject::Create("Extra")->AddComponent<PromotDetailFillItem>();
        unit = go->AddComponent<FakeUnit>();
        unit->itemRoot = engine::Handle<engine::GameObject>(root);
        unit->detailItem = engine::Handle<PromotDetailFillItem>(mainRow);
        // The empty second handle makes every fill and clear pass over a missing row.
        unit->additionDetailItems = {engine::Handle<PromotDetailFillItem>(extraRow), {}};
    }
    void TearDown() override {
        // The time scale and the log echo are static settings that would carry over into later
        // tests, so they are put back even if a test stops early.
        engine::Time::SetTimeScale(1);
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    std::string Shown(const PromotDetailFillItem* row) const { return row->info() ? row->info()->game_id : "none"; }

    FakeUnit* unit = nullptr;
    engine::GameObject* root = nullptr;
    PromotDetailFillItem* mainRow = nullptr;
    PromotDetailFillItem* extraRow = nullptr;
};

TEST_F(PromotItemTest, WaitingUnitPollsEvery30thFrameAndFollowsReadiness) {
    unit->games = {Game("a")};
    // Any 30 frames in a row contain one poll, so the result does not depend on which frame the
    // unit started at. A unit that is not ready is not asked for a game, so picks stays 0.
    Step(30);
    EXPECT_TRUE(unit->waitToShow);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(unit->picks, 0);

    unit->ready = true;
    Step(30);
    EXPECT_FALSE(unit->waitToShow);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(Shown(mainRow), "a");
    EXPECT_EQ(Shown(extraRow), "a");
    EXPECT_TRUE(mainRow->hasPendingDisplayReport());

    unit->ready = false;
    // Called directly, the check hides the unit without waiting for a poll. Clearing the rows also
    // drops the display report that was still pending.
    unit->CheckInfoState();
    EXPECT_TRUE(unit->waitToShow);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(Shown(mainRow), "none");
    EXPECT_EQ(Shown(extraRow), "none");
    EXPECT_FALSE(mainRow->hasPendingDisplayReport());
}

TEST_F(PromotItemTest, TimedRefreshRunsOnRealTimeAndSkipsTheSamePick) {
    unit->ready = true;
    unit->games = {Game("a")};
    unit->CheckInfoState();
    // Clears the pending report, so one found later can only come from a new display.
    mainRow->SendDisplayedPromotEvent(false);  // as if reported
    const int picks = unit->picks;

    engine::Time::SetTimeScale(0);
    // The refresh is due between 19 and 21 s. Game time stands still, so only real time can bring
    // it on.
    StepSeconds(19);
    EXPECT_EQ(unit->picks, picks);
    StepSeconds(2);
    EXPECT_EQ(unit->picks, picks + 1);
    // The unit did ask again and got "a" once more, but a pick equal to the shown game must not
    // fill the row a second time.
    EXPECT_FALSE(mainRow->hasPendingDisplayReport()) << "the same game was shown and reported again";

    // Once disabled, the same pick is shown and reported again.
    unit->gameObject()->SetActive(false);
    unit->gameObject()->SetActive(true);
    unit->CheckInfoState();
    EXPECT_TRUE(mainRow->hasPendingDisplayReport());

    // Another game is shown at the next refresh.
    unit->games.push_back(Game("b"));
    // One refresh fits into these 21 s. A second one would pass over "b" as the shown game and
    // return to "a".
    StepSeconds(21);
    EXPECT_EQ(Shown(mainRow), "b");
}

TEST_F(PromotItemTest, ZeroIntervalStopsTimedRefreshButNotPolling) {
    unit->updateTimeInterval = 0;
    Step(30);
    EXPECT_EQ(Shown(mainRow), "none");
    // Waiting units are polled whatever the interval is, so the first game still appears. After
    // that neither the timer nor the poll asks for another, and picks stays the same for a minute.
    unit->ready = true;
    unit->games = {Game("a")};
    Step(30);
    EXPECT_EQ(Shown(mainRow), "a");
    const int picks = unit->picks;
    StepSeconds(60);
    EXPECT_EQ(unit->picks, picks);
}

TEST_F(PromotItemTest, OfferWallFlagReachesEveryRowWhenTheUnitStarts) {
    // Set before the first Step, because the unit hands the flag to its rows when it starts.
    unit->isOfferWallRewardItem = true;
    Step();
    EXPECT_TRUE(mainRow->isOfferWallRewardItem);
    EXPECT_TRUE(extraRow->isOfferWallRewardItem);
}

TEST_F(PromotItemTest, MissingTemplateGivesNoUnitAndSaysWhy) {
    engine::LogCapture log;
    engine::Handle<FakeUnit> item;
    // No template exists for this test class, so creation returns null and logs the class name.
    // Hide and Destroy must then accept the empty handle.
    EXPECT_EQ(PromotItem::CheckAndCreate(item, true), nullptr);
    EXPECT_EQ(PromotItem::Display(item), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find target item:(FakeUnit)"));
    PromotItem::Hide(item);
    PromotItem::Destroy(item);
    EXPECT_FALSE(item);
}

TEST_F(PromotItemTest, UnitWithoutDetailItemLogsAndStillFillsItsOtherRows) {
    engine::LogCapture log;
    // The unit reports the missing main row as an error but goes on, so the additional rows still
    // get the game.
    unit->detailItem = {};
    unit->ready = true;
    unit->games = {Game("a")};
    unit->CheckInfoState();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no detailItem"));
    EXPECT_EQ(Shown(extraRow), "a");
}

// Only a described token of decimal digits above 0 admits a game: a reward of 0 or less could never be paid.
TEST(PromotOfferWallRewardTest, RewardIsTheWholeNumberInTheToken) {
    struct Case {
        const char* token;
        const char* desc;
        int value;
        bool allowed;
    } cases[] = {
        {"150", "Play to level 3", 150, true}, {"0", "Play", 0, false},      {"", "Play", 0, false},
        {"abc", "Play", 0, false},             {"12x", "Play", 0, false},    {"30", "", 30, false},
        {"-5", "Play", -5, false},             {"+7", "Play", 0, false},     {" 7", "Play", 0, false},
        {"0x10", "Play", 0, false},            {"99999999999", "Play", 0, false},
    };
    // The whole token must be a number: "12x" gives 0, not 12, and a number too large for int also
    // gives 0. The value and the permission are separate: "30" without a description is worth 30
    // and "-5" is worth -5, yet neither is admitted.
    for (const auto& c : cases) {
        PromotResponseGameInfo game;
        game.gtoken = c.token;
        game.gtoken_desc = c.desc;
        EXPECT_EQ(PromotOfferWallList::GetOfferWallRewardValue(game, false), c.value) << c.token;
        EXPECT_EQ(PromotOfferWallList::CheckAllowOfferWall(game), c.allowed) << c.token;
    }
    engine::LogCapture log;
    PromotResponseGameInfo empty;
    // The second argument turns on the error log, which the loop above left off. The empty token
    // appears between the brackets of the message.
    PromotOfferWallList::GetOfferWallRewardValue(empty, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error Offer Wall Token Value: ()"));
}

class PromotHubFieldsTest : public testing_support::EngineFixture {};

TEST_F(PromotHubFieldsTest, StartUpStoresZoneAndLanguageWithoutSpaces) {
    auto* hub = PromotSystemManagers::Instance();
    EXPECT_EQ(hub->country(), "Unknown");
    EXPECT_FALSE(hub->hasSetCountryAndLang);
    // The space inside the name is removed, and an empty language is stored as "Unknown". Even so,
    // the flag says that both have been set.
    hub->Init("United States", "");
    EXPECT_TRUE(hub->hasSetCountryAndLang);
    EXPECT_EQ(hub->country(), "UnitedStates");
    EXPECT_EQ(hub->lang(), "Unknown");
    EXPECT_FALSE(hub->bundle().empty());
}

TEST_F(PromotHubFieldsTest, RetryCounterAndGameLookUps) {
    auto* hub = PromotSystemManagers::Instance();
    // A limit of -1 allows the action only while nothing is recorded for it; after one record a
    // limit of 2 still allows it.
    EXPECT_TRUE(hub->CheckCanRetryAction("list", -1));
    hub->AddRetryActionRecord("list");
    EXPECT_FALSE(hub->CheckCanRetryAction("list", -1));
    EXPECT_TRUE(hub->CheckCanRetryAction("list", 2));

    hub->promotGames = {Game("a"), Game("b")};
    hub->unPromotGames = {Game("b"), Game("c")};
    hub->promotGames[1].name = "promoted";
    // "b" is in both lists, and only the promoted entry has a name, so this shows that the
    // promoted list is searched first.
    EXPECT_EQ(hub->GetGameInfoFromAllGameList("b")->name, "promoted");
    EXPECT_EQ(hub->GetGameInfoFromAllGameList("c")->game_id, "c");
    EXPECT_EQ(hub->GetGameInfoFromAllGameList("z"), nullptr);
    // The static form searches the hub it is given, so null finds nothing even though "a" is in
    // the live hub.
    EXPECT_EQ(PromotSystemManagers::GetGameInfoFromAllGameList("a", nullptr), nullptr);
    EXPECT_EQ(PromotSystemManagers::FindGameInfoListIndex(hub->unPromotGames, "c"), 1);

    // Only the count depends on the switch. The list already holds two games, and the look-ups
    // above found them while promotion was off.
    EXPECT_EQ(hub->promotGamesCount(), 0) << "promotion is off";
    hub->SetEnablePromot(true);
    EXPECT_EQ(hub->promotGamesCount(), 2);
}

}  // namespace
