/*
 * Drives a hub against a loopback server and checks what it reports about clicks, impressions and
 * installs. A test makes rows with Row, hands them to the hub, steps frames until the requests
 * have arrived, then reads their bodies back from the server. Resource ids are gathered into timed
 * batches, while first clicks, each clicks and install reports have a body of their own and leave
 * a record in PromotPlayerPrefs. The installed apps come from an overridden DeviceSettings, shared
 * state that TearDown clears. Order matters: a reply is scripted before the request it answers,
 * and Wait moves the engine's clock past the hub's limits.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "promotion/data/promot_platform.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/views/hub_fixture.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "sdk/device/device_settings.h"

namespace {
using namespace PromotSystem;
using testing_support::ReplyFault;
using testing_support::ServedReply;

constexpr const char* kClick = "/statistic/resource/click";
constexpr const char* kShow = "/statistic/resource/show";
constexpr const char* kFirstClick = "/statistic/game/innerfirstclick";
constexpr const char* kEachClick = "/statistic/game/inneratclick";
constexpr const char* kInnerInstall = "/statistic/game/innerinstall";
constexpr const char* kFavorite = "/statistic/game/favorite";
// A well-formed answer whose code is not "0000": the transfer succeeds, yet the hub counts the
// report as failed.
constexpr const char* kBusy = R"({"code":"5000","msg":"busy"})";

// Ties game ids to installed packages: "g1" is the app com.other.g1 both in a game's store link
// and in SetInstalled, so the two must go on sharing this function.
std::string PackageOf(const std::string& id) { return "com.other." + id; }

// The package appears only in the store link, whose host is the one SetInstalled gives as
// androidStoreHost. Each tag's text fills both fields of its entry.
PromotResponseGameInfoAndResource Game(const std::string& id, std::vector<std::string> tags = {}) {
    PromotResponseGameInfoAndResource game;
    game.game_id = id;
    game.name = "Game " + id;
    game.url = "https://play.test/store/apps/details?id=" + PackageOf(id);
    for (auto& tag : tags) game.tags.push_back({tag, tag});
    return game;
}

class HubEventsTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        SetInstalled({});
        // The hub's own ids, which the tests expect back as "self" and "acct" in the bodies; "sp"
        // below is the one game that counts as special.
        hub->promotFlag.game_id = "self";
        hub->promotFlag.account_id = "acct";
        hub->promotGamesInfo.special_games = {Game("sp")};
        Step();  // the timers count from a moment after start
    }
    // The override is static and would outlive the test, so it is taken back before the base
    // fixture shuts down.
    void TearDown() override {
        sdk::device::DeviceSettings::Override(std::nullopt);
        HubFixture::TearDown();
    }
    // The device's installed apps; forgets what the store check learnt (it keeps positive answers).
    static void SetInstalled(const std::vector<std::string>& gameIds) {
        sdk::device::DeviceSettings device;
        device.androidStoreHost = "play.test";
        for (const auto& id : gameIds) device.installedPackages.push_back(PackageOf(id));
        sdk::device::DeviceSettings::Override(device);
        // A game dropped from the list, as g1 is in the uninstall test, is seen as gone only after
        // this call.
        PromotPlatform::Forget();
    }
    // The ids are set after FillInfo, so the ones given here are what the event reads, whatever
    // FillInfo put there.
    PromotDetailFillItem* Row(const std::string& id, std::vector<std::string> resourceIds, std::vector<std::string> tags = {}) {
        auto* row = engine::GameObject::Create("Row " + id)->AddComponent<PromotDetailFillItem>();
        row->FillInfo(Game(id, std::move(tags)));
        row->resource_ids = std::move(resourceIds);
        return row;
    }
    // Goes through the whole request log at every call, so the result is a snapshot and index 0 is
    // the first request on that path. A body that is not JSON throws and fails the test.
    std::vector<nlohmann::json> Bodies(const std::string& path) const {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : server.Requests())
            if (request.path == path) bodies.push_back(nlohmann::json::parse(request.body));
        return bodies;
    }
    // The games of each batch sent on a path, in order.
    std::vector<std::vector<std::string>> Batches(const std::string& path) const {
        std::vector<std::vector<std::string>> batches;
        for (const auto& body : Bodies(path)) {
            batches.emplace_back();
            for (const auto& element : body["info"]) batches.back().push_back(element["game_id"]);
        }
        return batches;
    }
    // For bodies that name one game at the top level; the click and show batches keep theirs under
    // "info" and need Batches.
    std::vector<std::string> SentGames(const std::string& path) const {
        std::vector<std::string> games;
        for (const auto& body : Bodies(path)) games.push_back(body["game_id"]);
        return games;
    }
    // Empty queues are not enough: a first click being sent has already left its queue, so the
    // flags must be down too.
    bool QueuesIdle() const {
        return !hub->nowSendFirstClickData && !hub->nowSendEachClickData && hub->waitForSendFirstClickDatas.empty() &&
               hub->waitForSendEachClickDatas.empty();
    }
    // Looked up anew for each check rather than kept, since Forget and a fresh click can replace
    // records. The game must have been clicked before its record is read through the result.
    static InnerInstallOtherRecordData* InstallRecord(const std::string& id) {
        return PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(id);
    }
    // Frames spanning this much real time.
    void Wait(double seconds) { Step(1, seconds); }
};

TEST_F(HubEventsTest, AClickGoesAtOnceTheNextWaitsAndTheAutomaticSendComes120SecondsAfterTheLastBatch) {
    hub->AddClickEvent(Row("g1", {"r1"}));
    // The empty sending list shows that the answer was handled, so g2 below is held back by the
    // timer and not by a batch in flight.
    ASSERT_TRUE(StepUntil([&] { return server.Count(kClick) == 1 && hub->inSendingClickEventIds.empty(); }));
    hub->AddClickEvent(Row("g2", {"r2"}));
    Step();
    EXPECT_EQ(hub->currentClickEventIds.size(), 1u);

    // 119 s after the first batch it still waits; 121 s after, it has gone.
    Wait(hub->nextSendClickEventTime + 59 - PromotSystemManagers::NowTime());
    // With the first batch at t, nextSendClickEventTime is t + 60; adding 59 puts the clock at t +
    // 119, one second short of the automatic send.
    EXPECT_EQ(hub->currentClickEventIds.size(), 1u);
    Wait(2);
    EXPECT_TRUE(hub->currentClickEventIds.empty());
    ASSERT_TRUE(StepUntil([&] { return server.Count(kClick) == 2 && hub->inSendingClickEventIds.empty(); }));
    EXPECT_EQ(Batches(kClick), (std::vector<std::vector<std::string>>{{"g1"}, {"g2"}}));
    EXPECT_EQ(Bodies(kClick)[1]["info"][0]["resource_ids"], nlohmann::json::array({"r2"}));

    // A minute after the batch a click goes at once again.
    Wait(61);
    hub->AddClickEvent(Row("g3", {"r3"}));
    // Checked before any frame runs, which proves that the click itself started the send.
    EXPECT_EQ(hub->inSendingClickEventIds.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kClick) == 3; }));
}

TEST_F(HubEventsTest, ImpressionsWaitForTheAutomaticSendUnlessTheRowAsks) {
    hub->AddDisplayedEvent(Row("g1", {"r1"}));
    Step();
    EXPECT_EQ(hub->currentDisplayedEventIds.size(), 1u);
    Wait(61);  // the first batch of a stream waits at most a minute after start
    ASSERT_TRUE(StepUntil([&] { return server.Count(kShow) == 1 && hub->inSendingDisplayedEventIds.empty(); }));

    // Puts the first batch more than a minute back, so the one-minute gap cannot hold g2 and the
    // flag alone decides that it goes at once.
    Wait(61);
    hub->AddDisplayedEvent(Row("g2", {"r2"}), true);
    EXPECT_EQ(hub->inSendingDisplayedEventIds.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kShow) == 2; }));
    EXPECT_EQ(Batches(kShow), (std::vector<std::vector<std::string>>{{"g1"}, {"g2"}}));
}

TEST_F(HubEventsTest, AFailedBatchGoesOutAfterTheClicksGatheredMeanwhile) {
    // Held keeps the answer back until Release, which leaves time to gather g2 and g3 while g1's
    // batch is in flight.
    server.Script(kClick, ServedReply::Json(kBusy).With(ReplyFault::Held));
    hub->AddClickEvent(Row("g1", {"r1"}));
    ASSERT_TRUE(StepUntil([&] { return server.Count(kClick) == 1; }));
    hub->AddClickEvent(Row("g2", {"r2"}));
    hub->AddClickEvent(Row("g3", {"r3"}));
    // Opened before Release, because the failure is logged when the held answer arrives.
    engine::LogCapture log;
    server.http().Release();
    ASSERT_TRUE(StepUntil([&] { return hub->inSendingClickEventIds.empty(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SendClickEventFail:"));

    // Replaces the busy answer; with that still in place the second batch would fail too and its
    // ids would return to the current list.
    server.Script(kClick, ServedReply::Json(R"({"code":"0000"})"));
    // 61 s is past the one-minute gap but short of the 120 s of the automatic send, so it is g4's
    // click that sends the gathered ids.
    Wait(61);
    hub->AddClickEvent(Row("g4", {"r4"}));
    // The failed batch put g1 back behind g2 and g3, and g4 joined last: 2 + 1 + 1 ids in one
    // batch.
    EXPECT_EQ(hub->inSendingClickEventIds.size(), 4u);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kClick) == 2 && hub->inSendingClickEventIds.empty(); }));
    EXPECT_EQ(Batches(kClick), (std::vector<std::vector<std::string>>{{"g1"}, {"g2", "g3", "g1", "g4"}}));
    EXPECT_TRUE(hub->currentClickEventIds.empty());
}

// Ids are taken when the event is added, so later changes to the row do not reach a waiting batch.
// A missing id list stops only the resource event, not the first click or the tag report.
TEST_F(HubEventsTest, ARowsIdsAreCopiedAndARowWithoutIdsStillRecordsTheClickAndItsTags) {
    PromotDetailFillItem* row = Row("g1", {"r1", "r2"});
    hub->AddDisplayedEvent(row);
    row->resource_ids = {"other"};
    ASSERT_EQ(hub->currentDisplayedEventIds.size(), 1u);
    EXPECT_EQ(hub->currentDisplayedEventIds[0].resource_ids, (std::vector<std::string>{"r1", "r2"}));

    engine::LogCapture log;
    hub->AddClickEvent(Row("g2", {}, {"t1", "t2"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Game g2 -> Null Promot Event Resource Ids of Game g2, "));
    EXPECT_TRUE(hub->currentClickEventIds.empty());
    ASSERT_TRUE(StepUntil([&] { return server.Count(kFavorite) == 1 && server.Count(kFirstClick) == 1; }));
    // An absent request cannot be waited for, so frames run for a short while before the zero is
    // checked.
    Settle();
    EXPECT_EQ(server.Count(kClick), 0);
    auto favourite = Bodies(kFavorite)[0];
    // The report carries the hub's own game id from promotFlag, not g2; the tags are what comes
    // from the clicked row.
    EXPECT_EQ(favourite["game_id"], "self");
    EXPECT_EQ(favourite["tags"], nlohmann::json::array({"t1", "t2"}));
}

// The ids depend on what was clicked. A game listed in special_games carries the hub's game id in
// promot_game_id, another game carries the account id instead, and a broadcast carries its own id
// while game_id names the hub's game.
TEST_F(HubEventsTest, EachKindOfClickRecordsItsPromotionIds) {
    PromotResponseBroadcastInfo aboutGame;
    aboutGame.id = "b1";
    aboutGame.type = "1";
    aboutGame.hasGame = true;
    aboutGame.game = Game("bg");
    PromotResponseBroadcastInfo withoutGame;
    withoutGame.id = "b2";
    withoutGame.type = "0";

    // Each case clicks something not clicked before, so a first click goes out every time. A
    // repeated id would leave back() on the first-click path pointing at an earlier case's body.
    struct Case {
        const char* name;
        std::function<void()> click;
        std::vector<std::string> sent;  // game_id, promot_account_id, promot_game_id, promot_broadcast_id
    } cases[] = {
        {"a special game's row", [&] { hub->AddClickEvent(Row("sp", {"r"})); }, {"sp", "", "self", ""}},
        {"another game's row", [&] { hub->AddClickEvent(Row("g1", {"r"})); }, {"g1", "acct", "", ""}},
        {"a broadcast about a game", [&] { hub->SendBroadcastClickEvent(aboutGame); }, {"self", "", "", "b1"}},
        {"a broadcast without a game", [&] { hub->SendBroadcastClickEvent(withoutGame); }, {"self", "", "", "b2"}},
    };
    for (const auto& c : cases) {
        const int before = server.Count(kEachClick);
        c.click();
        // The each click waits for the first click's answer, so once it is counted and the queues
        // are idle both bodies are there.
        ASSERT_TRUE(StepUntil([&] { return server.Count(kEachClick) == before + 1 && QueuesIdle(); })) << c.name;
        for (const char* path : {kFirstClick, kEachClick}) {
            const auto body = Bodies(path).back();
            EXPECT_EQ((std::vector<std::string>{body["game_id"], body["promot_account_id"], body["promot_game_id"],
                                                body["promot_broadcast_id"]}),
                      c.sent)
                << c.name << " " << path;
        }
    }
    // Only games get install records; the broadcast's first click is kept by its id.
    std::vector<std::string> installRecords;
    for (const auto& record : PromotPlayerPrefs::GetInnerInstallOtherRecordData()) installRecords.push_back(record.gameId);
    // Four clicks give three records: b1 is recorded under its game's id, "bg", and b2 has no game
    // to install.
    EXPECT_EQ(installRecords, (std::vector<std::string>{"sp", "g1", "bg"}));
    ASSERT_TRUE(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b2"));
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b2")->hasSendInnerFirstClick);
    EXPECT_EQ(server.Count(kFavorite), 0);  // no game had tags
}

TEST_F(HubEventsTest, AGamesFirstClickIsSentOnceAlsoWhileInFlightAndAfterARestart) {
    server.Script(kFirstClick, ServedReply::Json(R"({"code":"0000"})").With(ReplyFault::Held));
    hub->AddClickEvent(Row("g1", {"r"}));
    ASSERT_TRUE(StepUntil([&] { return server.Count(kFirstClick) == 1; }));
    hub->AddClickEvent(Row("g1", {"r"}));  // the first click is in flight: only an each click joins
    // The first click in flight has left the queue yet still blocks a second one for g1, so both
    // clicks wait as each clicks only.
    EXPECT_TRUE(hub->waitForSendFirstClickDatas.empty());
    EXPECT_EQ(hub->waitForSendEachClickDatas.size(), 2u);
    // The each clicks wait for the first click's answer.
    Settle();
    EXPECT_EQ(server.Count(kEachClick), 0);
    server.http().Release();
    ASSERT_TRUE(StepUntil([&] { return server.Count(kEachClick) == 2 && QueuesIdle(); }));
    ASSERT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1"));
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1")->hasSendInnerFirstClick);

    PromotPlayerPrefs::Forget();  // a new run reads the stored records again
    hub->AddClickEvent(Row("g1", {"r"}));
    ASSERT_TRUE(StepUntil([&] { return server.Count(kEachClick) == 3 && QueuesIdle(); }));
    Settle();
    // Memory was cleared, so the third click could learn only from the stored record that g1's
    // first click had been answered.
    EXPECT_EQ(server.Count(kFirstClick), 1);
}

TEST_F(HubEventsTest, AFailedFirstClickIsSentAsAnEachClickAndQueuedAgainByTheNextClick) {
    server.Script(kFirstClick, ServedReply::Json(kBusy));
    engine::LogCapture log;
    hub->AddClickEvent(Row("g1", {"r"}));
    // One click gives two each clicks: its own, and the failed first click sent in that form. The
    // first click is not retried by itself.
    ASSERT_TRUE(StepUntil([&] { return server.Count(kEachClick) == 2 && QueuesIdle(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SendGameInnerFirstClickEventFail:"));
    EXPECT_EQ(server.Count(kFirstClick), 1);
    EXPECT_FALSE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1")->hasSendInnerFirstClick);

    server.Script(kFirstClick, ServedReply::Json(R"({"code":"0000"})"));
    // The record still says the first click was not sent, which lets this click queue it once
    // more.
    hub->AddClickEvent(Row("g1", {"r"}));
    ASSERT_TRUE(StepUntil([&] { return server.Count(kFirstClick) == 2 && QueuesIdle(); }));
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1")->hasSendInnerFirstClick);
}

TEST_F(HubEventsTest, AnInstallIsReportedOnceOnFocusAndTheNextByTheMinuteScan) {
    hub->AddClickEvent(Row("g1", {"r"}));
    hub->AddClickEvent(Row("g1", {"r"}));
    hub->AddClickEvent(Row("g2", {"r"}));
    EXPECT_EQ(PromotPlayerPrefs::GetInnerInstallOtherRecordData().size(), 2u);  // one per game
    hub->OnApplicationFocus(true);
    Settle();
    EXPECT_EQ(server.Count(kInnerInstall), 0);  // nothing installed yet

    SetInstalled({"g1", "g2"});
    // Losing the focus must not start a scan, although both games are now installed.
    engine::World::Instance().ApplicationFocus(false);
    Settle();
    EXPECT_EQ(server.Count(kInnerInstall), 0);
    // Goes through the engine's world instead of calling the hub, so it also checks that the
    // engine passes the focus on.
    engine::World::Instance().ApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g1")->hasSendInnerInstallOther && !hub->nowSendInstallOtherData; }));
    EXPECT_EQ(SentGames(kInnerInstall), (std::vector<std::string>{"g1"}));
    EXPECT_EQ(Bodies(kInnerInstall)[0]["promot_account_id"], "acct");

    Wait(61);
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g2")->hasSendInnerInstallOther && !hub->nowSendInstallOtherData; }));
    // Drops the records held in memory, so the silence that follows rests on the stored flags.
    // Both a focus and a minute scan get their chance to repeat a report.
    PromotPlayerPrefs::Forget();
    hub->OnApplicationFocus(true);
    Wait(61);
    Settle();
    EXPECT_EQ(SentGames(kInnerInstall), (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(HubEventsTest, AScanMeetingAnInstallInFlightWaitsForItThenGoesOn) {
    hub->AddClickEvent(Row("g1", {"r"}));
    hub->AddClickEvent(Row("g2", {"r"}));
    SetInstalled({"g1", "g2"});
    server.Script(kInnerInstall, ServedReply::Json(R"({"code":"0000"})").With(ReplyFault::Held));
    hub->OnApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kInnerInstall) == 1; }));
    // Two more scans start while g1's report is held; they must neither send g1 again nor go ahead
    // to g2.
    hub->OnApplicationFocus(true);
    hub->OnApplicationFocus(true);
    Settle();
    EXPECT_EQ(server.Count(kInnerInstall), 1);
    server.http().Release();
    // g2 follows the release without a new focus or a Wait, so a waiting scan went on from where
    // it stood.
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g2")->hasSendInnerInstallOther && !hub->nowSendInstallOtherData; }));
    EXPECT_EQ(SentGames(kInnerInstall), (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(HubEventsTest, AFailedInstallReportIsRetriedByTheNextScan) {
    hub->AddClickEvent(Row("g1", {"r"}));
    SetInstalled({"g1"});
    server.Script(kInnerInstall, ServedReply::Json(kBusy));
    hub->OnApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] { return server.Count(kInnerInstall) == 1 && !hub->nowSendInstallOtherData; }));
    // A refused report leaves the record unmarked, which is how the next scan finds it again.
    EXPECT_FALSE(InstallRecord("g1")->hasSendInnerInstallOther);
    server.Script(kInnerInstall, ServedReply::Json(R"({"code":"0000"})"));
    Wait(61);
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g1")->hasSendInnerInstallOther; }));
    EXPECT_EQ(server.Count(kInnerInstall), 2);
}

// The click decides whether a reported record still holds: it stands while the game is installed
// and gives way to an unsent one when the game is gone.
TEST_F(HubEventsTest, AGameUninstalledAfterItsReportGetsAFreshRecordAtItsNextClick) {
    hub->AddClickEvent(Row("g1", {"r"}));
    SetInstalled({"g1"});
    hub->OnApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g1")->hasSendInnerInstallOther; }));

    // Still installed: the reported record stands.
    hub->AddClickEvent(Row("g1", {"r"}));
    EXPECT_TRUE(InstallRecord("g1")->hasSendInnerInstallOther);

    SetInstalled({});
    hub->AddClickEvent(Row("g1", {"r"}));
    EXPECT_FALSE(InstallRecord("g1")->hasSendInnerInstallOther);
    // Replaced, not added, so the next scan finds a single g1 to report.
    EXPECT_EQ(PromotPlayerPrefs::GetInnerInstallOtherRecordData().size(), 1u);
    SetInstalled({"g1"});
    hub->OnApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g1")->hasSendInnerInstallOther && !hub->nowSendInstallOtherData; }));
    EXPECT_EQ(SentGames(kInnerInstall), (std::vector<std::string>{"g1", "g1"}));
}

TEST_F(HubEventsTest, AResetFreesTheRecordsInFlightSoTheQueuesAndTheScanGoOn) {
    hub->AddClickEvent(Row("g1", {"r"}));
    SetInstalled({"g1"});
    server.Script(kFirstClick, ServedReply::Json(R"({"code":"0000"})").With(ReplyFault::Held));
    server.Script(kInnerInstall, ServedReply::Json(R"({"code":"0000"})").With(ReplyFault::Held));
    hub->OnApplicationFocus(true);
    // Both requests must have reached the server before the reset, or there would be nothing in
    // flight to free.
    ASSERT_TRUE(StepUntil([&] { return server.Count(kFirstClick) == 1 && server.Count(kInnerInstall) == 1; }));

    hub->Init(false);
    EXPECT_FALSE(hub->nowSendFirstClickData || hub->nowSendEachClickData || hub->nowSendInstallOtherData);
    // The first click in flight is back in its queue; the each click never left its own, since it
    // was waiting for that answer.
    ASSERT_EQ(hub->waitForSendFirstClickDatas.size(), 1u);
    EXPECT_EQ(hub->waitForSendFirstClickDatas.front().gameId, "g1");
    EXPECT_EQ(hub->waitForSendEachClickDatas.size(), 1u);

    // Scripted before Release, so the repeated requests are answered promptly instead of being
    // held like the first ones.
    server.Script(kFirstClick, ServedReply::Json(R"({"code":"0000"})"));
    server.Script(kInnerInstall, ServedReply::Json(R"({"code":"0000"})"));
    server.http().Release();
    // The two first-click requests are the one cut off by the reset and its repeat; the single
    // each click shows that the repeat did not double the click.
    ASSERT_TRUE(StepUntil([&] { return server.Count(kFirstClick) == 2 && server.Count(kEachClick) == 1 && QueuesIdle(); }));
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1")->hasSendInnerFirstClick);
    Wait(61);
    ASSERT_TRUE(StepUntil([&] { return InstallRecord("g1")->hasSendInnerInstallOther; }));
    // The minute scan sends the install again, because the reset came before the record could be
    // marked.
    EXPECT_EQ(server.Count(kInnerInstall), 2);
}

}  // namespace
