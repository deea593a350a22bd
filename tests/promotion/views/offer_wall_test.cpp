// The offer wall end to end on the loopback hub: a tap on a wall row is kept, an install makes
// its reward wait, a claim pays the total once through the scene-bound register into Main's coins,
// and the histories, the window and the button follow.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "app/main_store.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_timeline.h"
#include "engine/runtime/engine_loop.h"
#include "engine/prefs/player_prefs.h"
#include "promotion/data/promot_platform.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/views/hub_fixture.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "promotion/views/promot_offer_wall_button.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_offer_wall_reward_register.h"
#include "sdk/device/device_settings.h"

namespace {
using namespace PromotSystem;
using Wall = PromotOfferWallList;
using engine::LogCapture;
using engine::LogLevel;

// Follows an offer from a tap on a wall row to coins in Main. A tap adds a record to the click
// history; once the device reports the game's package as installed, a claim raises one event with
// the total and moves the paid records to the reward history. The event needs a listener, which
// Register supplies by binding it to Main's ChangeCoin; with none, a claim moves nothing.
// Histories and coins share the preferences file, so tests can forget the state in memory and read
// it back.
std::string PackageOf(const std::string& id) { return "com.other." + id; }

// The token is the reward written as text: "100" pays 100. The host and package in the url match
// what SetInstalled puts into the device settings, so the two must be changed together.
PromotResponseGameInfoAndResource Game(const std::string& id, const std::string& gtoken, const std::string& desc = "Reach level 3") {
    PromotResponseGameInfoAndResource game;
    game.game_id = id;
    game.name = "Game " + id;
    game.url = "https://play.test/store/apps/details?id=" + PackageOf(id);
    game.gtoken = gtoken;
    game.gtoken_desc = desc;
    return game;
}

// What another reader of the preferences file finds under 'key' ("-" for none).
std::string StoredText(const std::string& key) {
    sqlite3* db = nullptr;
    // Opens its own read-only connection, which does not see writes the game has not committed
    // yet. A file that cannot be opened gives "?", to tell it from a missing key.
    if (sqlite3_open_v2(engine::PlayerPrefs::Path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "?";
    sqlite3_stmt* statement = nullptr;
    std::string text = "-";
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // SQLite owns this text and frees it with the statement, so it is copied into the string
    // before the finalize below.
    if (sqlite3_step(statement) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement goes first: sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

// Starts each test with promotion on, nothing installed and three games: two with rewards of 100
// and 50, and one without a reward. The pointer to Main is taken once in SetUp, so it belongs to
// the engine run started there.
class OfferWallTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        ASSERT_NE(hub, nullptr);
        SetInstalled({});
        hub->SetEnablePromot(true);
        hub->promotGames = {Game("g100", "100"), Game("g50", "50"), Game("plain", "", "")};
        main = Main::Sington();
    }
    void TearDown() override {
        // The override is static and would otherwise carry this test's installed games into the
        // next one.
        sdk::device::DeviceSettings::Override(std::nullopt);
        HubFixture::TearDown();
    }
    // Replaces the whole installed list rather than adding to it, so a call with an empty list
    // uninstalls everything.
    static void SetInstalled(const std::vector<std::string>& gameIds) {
        sdk::device::DeviceSettings device;
        device.androidStoreHost = "play.test";
        device.launcher = "true";
        for (const auto& id : gameIds) device.installedPackages.push_back(PackageOf(id));
        sdk::device::DeviceSettings::Override(device);
        // Drops what the platform remembered, so the next install check sees the new list.
        PromotPlatform::Forget();
    }
    // A register whose scene event pays into a Main placed in the scene, as the demo scene binds
    // it; that Main hands the coins to the run's store.
    PromotOfferWallRewardRegister* Register() {
        auto* placed = engine::GameObject::Create("Main");
        placed->AddComponent<Main>();
        auto* made = engine::GameObject::Create("Reward register")->AddComponent<PromotOfferWallRewardRegister>();
        // The target is bound by the names of its component and method, so a rename in Main has to
        // be followed here.
        made->OnOfferWallRewardEvent.calls.push_back({engine::Handle<engine::GameObject>(placed), "Main", "ChangeCoin", ""});
        return made;
    }
    // A tap on a wall row showing 'game'.
    void Tap(const PromotResponseGameInfoAndResource& game, bool wallRow = true) {
        auto* row = engine::GameObject::Create("Row " + game.game_id)->AddComponent<PromotDetailFillItem>();
        row->FillInfo(game);
        // Set before the click is passed on, because the hub decides by this flag whether the tap
        // belongs to the wall.
        row->isOfferWallRewardItem = wallRow;
        hub->AddClickEvent(row);
    }
    static std::vector<std::string> Ids(const std::vector<Wall::OfferWallRecordData>& records) {
        std::vector<std::string> ids;
        // Gives texts such as "g100:100", so one comparison checks the number of records, their
        // order and their rewards.
        for (const auto& record : records) ids.push_back(record.gameId + ":" + std::to_string(record.rewardValue));
        return ids;
    }
    // A new run: what this one read and made is forgotten, the file stays.
    void Restart() {
        // Both are cleared, so that the next read of a history has to come from the preferences
        // file.
        Wall::Forget();
        PromotPlayerPrefs::Forget();
    }
    Main* main = nullptr;
};

TEST_F(OfferWallTest, ATappedGameInstalledAndClaimedPaysOnceThroughTheRegisterIntoTheCoins) {
    Register();
    // Coins are compared with this starting value, so the test does not depend on what the store
    // begins with.
    const int before = main->coins;
    Tap(Game("g100", "100"));
    Tap(Game("g100", "100"));                 // already kept
    Tap(Game("plain", "", ""));               // no reward: not on the wall
    Tap(Game("g50", "50"), /*wallRow=*/false);  // a row of another view
    EXPECT_EQ(Ids(Wall::offerWallClickHistory()), (std::vector<std::string>{"g100:100"}));
    EXPECT_FALSE(Wall::CheckNeedClaimReward(true));  // not installed yet

    SetInstalled({"g100"});
    EXPECT_TRUE(Wall::CheckNeedClaimReward(true));
    // Moves the record from the click history to the reward history and raises the event, which
    // the register turns into 100 coins.
    Wall::TryClaimOfferWallReward();
    EXPECT_EQ(main->coins, before + 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), before + 100);
    EXPECT_TRUE(Wall::offerWallClickHistory().empty());
    EXPECT_EQ(Ids(Wall::offerWallRewardHistory()), (std::vector<std::string>{"g100:100"}));
    EXPECT_FALSE(Wall::CheckNeedClaimReward(true));

    // Paid and still installed: a tap is ignored; once removed from the device it is kept anew.
    Tap(Game("g100", "100"));
    EXPECT_TRUE(Wall::offerWallClickHistory().empty());
    // A paid game is refused while its package is on the device. With the package gone, the same
    // tap makes a new record that can be earned again.
    SetInstalled({});
    Tap(Game("g100", "100"));
    EXPECT_EQ(Ids(Wall::offerWallClickHistory()), (std::vector<std::string>{"g100:100"}));
}

TEST_F(OfferWallTest, TwoWaitingRewardsArePaidAsOneEventOfTheirTotalAndNeverAgain) {
    Register();
    std::vector<int> events;
    // This listener runs beside the register's. It holds a reference to a local, so the event must
    // not be raised after the test body has ended.
    Wall::OnOfferWallReward.Add([&](int value) { events.push_back(value); });
    const int before = main->coins;
    Tap(Game("g100", "100"));
    Tap(Game("g50", "50"));
    SetInstalled({"g100", "g50"});
    Wall::TryClaimOfferWallReward();
    // The first claim paid 100 + 50 and took both records out of the click history, so this one
    // finds nothing and raises no event.
    Wall::TryClaimOfferWallReward();
    EXPECT_EQ(events, (std::vector<int>{150}));
    EXPECT_EQ(main->coins, before + 150);
}

TEST_F(OfferWallTest, TheTotalIsSummedWideAndClampedToTheLargestReward) {
    std::vector<int> events;
    // The listener alone is enough for a claim to go through. No register is made, so the huge
    // total never reaches Main's coins.
    Wall::OnOfferWallReward.Add([&](int value) { events.push_back(value); });
    // The sum is 4294967294, which a 32-bit int cannot hold, so it is added in a wider type and
    // then cut to 2147483647.
    hub->promotGames = {Game("a", "2147483647"), Game("b", "2147483647")};
    Tap(hub->promotGames[0]);
    Tap(hub->promotGames[1]);
    SetInstalled({"a", "b"});
    Wall::TryClaimOfferWallReward();
    EXPECT_EQ(events, (std::vector<int>{2147483647}));
}

TEST_F(OfferWallTest, WithoutARegisterNothingMovesAndTheButtonKeepsItsNormalLook) {
    Tap(Game("g100", "100"));
    SetInstalled({"g100"});
    auto* button = engine::GameObject::Create("Offer wall button")->AddComponent<PromotOfferWallButton>();
    auto* waiting = engine::GameObject::Create("Claim look");
    auto* normal = engine::GameObject::Create("Normal look");
    // The looks are assigned before the first step, so the button's first refresh already switches
    // them.
    button->waitCliamRewardStateItems = {engine::Handle<engine::GameObject>(waiting)};
    button->notWaitClaimRewardStateItems = {engine::Handle<engine::GameObject>(normal)};
    Step();
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_TRUE(normal->activeSelf());
    {
        LogCapture log;
        // With nobody listening the claim stops before it touches the histories, so the reward is
        // still there for a later claim.
        Wall::TryClaimOfferWallReward();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Didn't Add PromotOfferWallList.OnOfferWallReward Events"));
    }
    EXPECT_EQ(Ids(Wall::offerWallClickHistory()), (std::vector<std::string>{"g100:100"}));
    EXPECT_TRUE(Wall::offerWallRewardHistory().empty());

    // A register enabled later turns the button to its claim look; disabled, back again.
    auto* reg = Register();
    // The button changes its look during a frame, not at the moment the register appears.
    Step();
    EXPECT_TRUE(waiting->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    // Disabling takes the register's listener away. The record is still waiting, but it could not
    // be paid, so the claim look goes.
    reg->SetEnabled(false);
    Step();
    EXPECT_FALSE(waiting->activeSelf());
}

TEST_F(OfferWallTest, AZeroRewardNeverWaitsAndAFocusReturnRepairsItAndClosesAShownWallWithARewardWaiting) {
    Register();
    // Kept while the server's token read 0 (a stored record of an earlier run).
    PromotPlayerPrefs::SetListValue(PromotPlayerPrefs::OfferWallClickHistoryKey,
                                    std::vector<Wall::OfferWallRecordData>{{"g100", 0, Game("g100", "").url}, {"gone", 0, "x"}});
    // Makes the wall read the records just stored instead of a history it already holds.
    Restart();
    SetInstalled({"g100"});
    // The game is installed, but a reward of 0 does not count as waiting.
    EXPECT_FALSE(Wall::CheckNeedClaimReward(true));

    Wall::ShowOfferWall();
    Step();
    Wall* wall = Wall::existing();
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->IsInShowing());
    EXPECT_FALSE(wall->allowEscapeToClose);
    {
        LogCapture log;
        engine::World::Instance().ApplicationFocus(false);
        // Coming back into focus looks up each record of value 0 among the hub's games. "g100" is
        // found there and gets its 100; "gone" is not, so it keeps 0 and causes the warning.
        engine::World::Instance().ApplicationFocus(true);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "didn't find target game info. game id:(gone)"));
    }
    EXPECT_EQ(Ids(Wall::offerWallClickHistory()), (std::vector<std::string>{"g100:100", "gone:0"}));
    EXPECT_EQ(Wall::existing(), nullptr);  // closed: the reward waits for the claim
    // Forgetting the memory again shows that the repaired value was also stored.
    Restart();
    EXPECT_EQ(Ids(Wall::offerWallClickHistory()), (std::vector<std::string>{"g100:100", "gone:0"}));
    EXPECT_TRUE(Wall::CheckNeedClaimReward(true));
}

TEST_F(OfferWallTest, TheWallAndItsButtonOpenOnlyWhenAllowedAndTheWallIsMadeAgainAfterAClose) {
    auto* button = engine::GameObject::Create("Offer wall button")->AddComponent<PromotOfferWallButton>();
    auto* look = engine::GameObject::Create("Look");
    button->childRootItem = engine::Handle<engine::GameObject>(look);
    button->rootLayoutElement = engine::Handle<engine::LayoutElement>(button->gameObject()->AddComponent<engine::LayoutElement>());
    hub->promotFlag.enable_offerwall = "0";
    // The button reads the switch during its frame, so a change needs a step before it shows.
    Step();
    EXPECT_FALSE(look->activeSelf());
    EXPECT_TRUE(button->rootLayoutElement->ignoreLayout());  // a hidden button leaves no gap
    {
        LogCapture log;
        Wall::ShowOfferWall();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not allow to show PromotOfferWall"));
    }
    // A refused call must not leave a hidden wall behind.
    EXPECT_EQ(Wall::existing(), nullptr);

    hub->promotFlag.enable_offerwall = "1";
    Step();
    EXPECT_TRUE(look->activeSelf());
    EXPECT_FALSE(button->rootLayoutElement->ignoreLayout());
    Wall::ShowOfferWall();
    Wall* first = Wall::existing();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsInShowing());
    // Closing destroys the wall within the call, so the pointer must not be used after this line.
    first->Close();
    EXPECT_EQ(Wall::existing(), nullptr);
    Step();
    Wall::ShowOfferWall();
    ASSERT_NE(Wall::existing(), nullptr);
    EXPECT_TRUE(Wall::existing()->IsInShowing());
}

TEST_F(OfferWallTest, HistoriesSurviveARestartAndTheClaimAndItsCoinsLandInOneTransaction) {
    Register();
    Tap(Game("g100", "100"));
    SetInstalled({"g100"});
    std::string rewardDuringPay = "?";
    // Reads the file from inside the payment, through a second connection. Had the claim been
    // committed before the coins, the key would already be there, and a stop at that moment could
    // lose the reward.
    Wall::OnOfferWallReward.Add([&](int) { rewardDuringPay = StoredText(PromotPlayerPrefs::OfferWallRewardHistoryKey); });
    Wall::TryClaimOfferWallReward();
    // While the coins were being paid nothing of the claim was in the file yet; after it, all of it.
    EXPECT_EQ(rewardDuringPay, "-");
    EXPECT_NE(StoredText(PromotPlayerPrefs::OfferWallRewardHistoryKey).find("g100"), std::string::npos);
    // An emptied history is stored as an empty list, which differs from the "-" of a key that was
    // never written.
    EXPECT_EQ(StoredText(PromotPlayerPrefs::OfferWallClickHistoryKey), "[]");
    EXPECT_EQ(StoredText("Coin"), std::to_string(main->coins));

    // Tapped after the claim, so that each history holds one record when the file is opened again.
    Tap(Game("g50", "50"));
    // Open takes the folder, while Path gives the file inside it. It is worked out before the
    // close.
    const std::string folder = std::filesystem::path(engine::PlayerPrefs::Path()).parent_path().string();
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder));
    // Comes after the reopening, so the histories are read through the new connection.
    Restart();
    EXPECT_EQ(Ids(Wall::offerWallClickHistory()), (std::vector<std::string>{"g50:50"}));
    EXPECT_EQ(Ids(Wall::offerWallRewardHistory()), (std::vector<std::string>{"g100:100"}));
}

TEST_F(OfferWallTest, TheBackKeyClosesTheShownWallOnlyWhenItIsAllowedTo) {
    RestartWithTimeline(R"({"events": []})");
    // The restart ends the engine run of SetUp, so the hub pointer from there is stale. It is
    // fetched again, and promotion and the games are set up anew.
    hub = PromotSystemManagers::Instance();
    ASSERT_NE(hub, nullptr);
    hub->SetEnablePromot(true);
    hub->promotGames = {Game("g100", "100")};
    auto back = [&] {
        // The press is placed on the coming frame and the release on the one after. At frame 10
        // these are 11 and 12, and the three steps run through 13, past both.
        const long next = engine::Time::frameCount() + 1;
        engine::InputEvent press;
        press.key = engine::KeyCode::Escape;
        press.down = true;
        press.frame = next;
        engine::EngineLoop::timeline()->Add(press);
        press.down = false;
        press.frame = next + 1;
        engine::EngineLoop::timeline()->Add(press);
        Step(3);
    };
    Wall::ShowOfferWall();
    Step();
    ASSERT_NE(Wall::existing(), nullptr);
    EXPECT_FALSE(Wall::existing()->allowEscapeToClose);  // the template leaves the back key to the exit dialog
    back();
    ASSERT_NE(Wall::existing(), nullptr);
    // The key press had no effect, so the wall is still the same one and open.
    EXPECT_TRUE(Wall::existing()->IsInShowing());
    // Changes this wall alone, not the template's choice.
    Wall::existing()->allowEscapeToClose = true;
    back();
    EXPECT_EQ(Wall::existing(), nullptr);
}

}  // namespace
