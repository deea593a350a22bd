// The broadcast panel on the loopback hub: the shared control records, the close button's
// countdown in game time, the return after a close, the re-picks in reply order with their display
// reports, and a tap that opens the link through the device bridge.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/views/hub_fixture.h"
#include "promotion/views/promot_broadcast.h"
#include "sdk/device/device_settings.h"

namespace {
using namespace PromotSystem;
using engine::GameObject;
using engine::Handle;
using Kind = PromotBroadcastType;

constexpr const char* kBroadcastShow = "/statistic/game/broadcast/show";

// Plain pointers to the objects of one panel, so a test can look at what is on show without going
// through the component. They are valid as long as the objects exist.
struct Panel {
    PromotBroadcast* panel;
    GameObject* root;
    GameObject* close;
    GameObject* countdownRoot;
    engine::Text* countdown;
    engine::Text* content;

    bool shown() const { return root->activeSelf(); }
    // The button counts as shown only when the countdown has given way to it, so a state with both
    // visible does not pass.
    bool closeShown() const { return close->activeSelf() && !countdownRoot->activeSelf(); }
};

class BroadcastTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        ASSERT_NE(hub, nullptr);
        hub->SetEnablePromot(true);
    }
    void TearDown() override {
        // The time scale and the device settings are global. They are put back here, not at the
        // end of a test, so that a failed ASSERT cannot carry a frozen clock into the next one.
        engine::Time::SetTimeScale(1);
        sdk::device::DeviceSettings::Override(std::nullopt);
        HubFixture::TearDown();
    }
    // A panel with its template references, started.
    Panel MakePanel(std::vector<Kind> kinds = {}) {
        auto child = [](GameObject* parent, const char* name) {
            GameObject* go = GameObject::Create(name);
            go->transform()->SetParent(parent->transform());
            return go;
        };
        GameObject* go = GameObject::Create("Broadcast");
        auto* p = go->AddComponent<PromotBroadcast>();
        Panel made{p, child(go, "Panel"), nullptr, nullptr, nullptr, nullptr};
        made.close = child(made.root, "Close");
        made.countdownRoot = child(made.root, "CloseDelay");
        made.countdown = child(made.countdownRoot, "Seconds")->AddComponent<engine::Text>();
        GameObject* textRoot = child(made.root, "TextRoot");
        made.content = child(textRoot, "Content")->AddComponent<engine::Text>();
        // The references and the kinds are filled in after AddComponent but before the first Step,
        // because the panel picks its shared record by these kinds when it starts.
        p->requireTypes = std::move(kinds);
        p->itemRoot = Handle<GameObject>(made.root);
        p->closeButton = Handle<engine::Button>(made.close->AddComponent<engine::Button>());
        p->closeDelayRoot = Handle<GameObject>(made.countdownRoot);
        p->m_txtCloseDelayLeft = Handle<engine::Text>(made.countdown);
        p->textInfoRoot = Handle<GameObject>(textRoot);
        p->m_textInfo = Handle<engine::Text>(made.content);
        Step();
        return made;
    }
    // The reply's broadcasts, text only, in this order.
    void Reply(const std::vector<std::string>& ids, const std::string& link = "") {
        // Each call hands the hub a complete new list, so an empty ids list takes all broadcasts
        // away.
        PromotResponseBodyGameBroadcasts reply;
        for (const auto& id : ids) {
            auto& b = reply.result.emplace_back();
            b.id = id;
            b.content = "news " + id;
            b.link = link;
        }
        reply.ExplainValues();
        hub->SetPromotBroadcasts(reply);
    }
    // Game time moves with the time scale; frames of a quarter second keep within the engine's cap.
    void Play(double seconds) { StepSeconds(seconds, 0.25); }
    // Quarter-second frames until the panel shows (a waiting panel looks every 30th frame).
    bool PlayUntilShown(const Panel& p) {
        // At most 200 frames of 0.25 seconds, 50 seconds of game time, which covers several of the
        // looks a waiting panel takes.
        for (int i = 0; i < 200 && !p.shown(); ++i) Step(1, 0.25);
        return p.shown();
    }
    // Counts what has reached the server. A report is still under way when the panel appears, so
    // tests wait for the number instead of reading it at once.
    int Reports() const { return server.Count(kBroadcastShow); }
};

TEST_F(BroadcastTest, KindListsInAnotherOrderMakeTwoRecordsAndAClosedRecordHidesItsTwins) {
    Reply({"b1"});
    Panel a = MakePanel({Kind::TextOnly, Kind::MediaOnly});
    Panel b = MakePanel({Kind::MediaOnly, Kind::TextOnly});
    Panel twin = MakePanel({Kind::TextOnly, Kind::MediaOnly});
    // Three panels but two records: the order of the kinds is part of what identifies a record, so
    // a and twin share one while b has its own.
    EXPECT_EQ(PromotBroadcast::controlConfigs.size(), 2u);
    EXPECT_NE(a.panel->config, b.panel->config);
    EXPECT_EQ(a.panel->config, twin.panel->config);
    ASSERT_TRUE(PlayUntilShown(a) && PlayUntilShown(b) && PlayUntilShown(twin));

    a.panel->OnCloseClick();
    // The close is noted in the shared record, and the twin hides when it looks at that record in
    // its next frame.
    Step();
    EXPECT_FALSE(a.shown());
    EXPECT_FALSE(twin.shown());
    EXPECT_TRUE(b.shown());
}

TEST_F(BroadcastTest, TheCloseButtonComesAFullCountdownOfGameTimeAfterTheFirstDisplayAndStandsStillWhileTimeIsFrozen) {
    Panel p = MakePanel();
    Play(50);  // nothing to show: the countdown has not begun
    EXPECT_FALSE(p.shown());
    Reply({"b1"});
    ASSERT_TRUE(PlayUntilShown(p));
    EXPECT_EQ(p.content->text(), "news b1");
    // The 50 seconds spent waiting took nothing off: the countdown starts at its full 100 with the
    // first display.
    EXPECT_EQ(p.countdown->text(), "100");
    EXPECT_FALSE(p.closeShown());

    engine::Time::SetTimeScale(0);
    // These frames pass while the time scale is 0, so the countdown must not move.
    StepSeconds(30, 0.25);
    EXPECT_EQ(p.countdown->text(), "100");
    engine::Time::SetTimeScale(1);

    // 99.5 of 100 seconds leave half a second, shown as 0 because fractions are cut off. The next
    // 0.75 bring it to 100.25 and past the end.
    Play(99.5);  // within the last second
    EXPECT_EQ(p.countdown->text(), "0");
    EXPECT_FALSE(p.closeShown());
    Play(0.75);
    EXPECT_EQ(p.countdown->text(), "0");  // the frame the button comes still shows 0
    EXPECT_TRUE(p.closeShown());
}

TEST_F(BroadcastTest, AClosedPanelComesBackAfterItsWaitWithTheLaterCountdown) {
    Reply({"b1"});
    Panel p = MakePanel();
    // Set before the first display, which is what starts the countdown. The two values differ so
    // that it is clear which one is in use.
    p.panel->firstCloseButtonDelay = 5;
    p.panel->normalCloseButtonDelay = 30;
    ASSERT_TRUE(PlayUntilShown(p));
    Play(6);
    ASSERT_TRUE(p.closeShown());
    ASSERT_TRUE(StepUntil([&] { return Reports() == 1; }));

    p.panel->OnCloseClick();
    // One second short of the wait of 100 seconds after a close, so the panel must still be
    // hidden.
    Play(99);
    EXPECT_FALSE(p.shown());
    ASSERT_TRUE(PlayUntilShown(p));
    EXPECT_GT(engine::Time::time(), p.panel->config->lastCloseTime + 100);
    EXPECT_FALSE(p.panel->config->isFirstTimeShow);
    // One frame of the second countdown: 30 less 0.25 is 29.75, shown as 29. Had the first delay
    // been used again, the text would start from 5.
    Step(1, 0.25);
    EXPECT_FALSE(p.closeShown());
    EXPECT_EQ(p.countdown->text(), "29");
    // Shown again after a close: reported again.
    ASSERT_TRUE(StepUntil([&] { return Reports() == 2; }));
}

TEST_F(BroadcastTest, ThreeBroadcastsAreSteppedInReplyOrderAndALoneOneIsShownAgainWithoutANewReport) {
    Reply({"b1", "b2", "b3"});
    Panel p = MakePanel();
    std::vector<std::string> seen;
    ASSERT_TRUE(PlayUntilShown(p));
    // Steps past one re-pick per round, so the fourth round shows that the list starts over at b1.
    // Each change of broadcast is reported, b1 a second time too, which makes four reports.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) Play(60.5);  // re-picked every minute of real time
        seen.push_back(p.panel->broadcastInfo ? p.panel->broadcastInfo->id : "none");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b2", "b3", "b1"}));
    ASSERT_TRUE(StepUntil([&] { return Reports() == 4; }));

    // The panel already shows b1 from the last round. Two more re-picks find the same broadcast
    // and must not add a report.
    Reply({"b1"});
    Play(60.5);
    Play(60.5);
    EXPECT_EQ(p.panel->broadcastInfo->id, "b1");
    // A wrong report would need time to reach the server, so the count is read after this and not
    // directly.
    Settle();
    EXPECT_EQ(Reports(), 4);
    // Switching the panel off and on makes the next display a new one, so the same broadcast is
    // reported once more.
    p.panel->gameObject()->SetActive(false);
    p.panel->gameObject()->SetActive(true);
    Play(60.5);
    ASSERT_TRUE(StepUntil([&] { return Reports() == 5; }));

    Reply({});
    Play(60.5);
    EXPECT_FALSE(p.shown());
    // With nothing left to show the panel does not just hide but goes back to waiting, ready for a
    // later reply.
    EXPECT_TRUE(p.panel->waitToShow);
}

TEST_F(BroadcastTest, ATapOpensTheLinkThroughTheDeviceBridgeAndRecordsTheClick) {
    const std::string recorder = dataDir + "/record-link.sh";
    const std::string record = dataDir + "/links.txt";
    // A small script takes the place of the system's link opener and appends its first argument to
    // a file, so the test can read which link was opened. It has to be made executable before it
    // can be launched.
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record << "'\n";
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    sdk::device::DeviceSettings device;
    device.launcher = recorder;
    sdk::device::DeviceSettings::Override(device);

    Panel p = MakePanel();
    p.panel->OnClickBroadcast();  // nothing shown yet: nothing to open
    Reply({"b1"}, "https://example.org/news");
    // Null means no click recorded yet; checked before the tap so that the entry found afterwards
    // must come from it.
    EXPECT_EQ(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b1"), nullptr);
    ASSERT_TRUE(PlayUntilShown(p));
    p.panel->OnClickBroadcast();
    EXPECT_NE(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b1"), nullptr);
    std::string opened;
    // Up to 200 tries, 10 milliseconds apart, so about two seconds. The file is opened anew each
    // time because it may not exist at first.
    for (int i = 0; i < 200 && opened.empty(); ++i) {  // the launcher runs on its own
        std::ifstream in(record);
        std::getline(in, opened);
        if (opened.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(opened, "https://example.org/news");

    Reply({"b2"});  // no link: a tap does nothing
    Play(60.5);
    // Makes sure that b2 has replaced b1; otherwise the tap below would go to the old link.
    ASSERT_EQ(p.panel->broadcastInfo->id, "b2");
    p.panel->OnClickBroadcast();
    EXPECT_EQ(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b2"), nullptr);
}

TEST_F(BroadcastTest, AMediaOnlyBroadcastWaitsForItsPictureWhileTextAndMediaShowsAtOnceAndFillsItsSlotLater) {
    std::ifstream in(engine::Paths::Asset("textures/star_selected.png"), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    // A missing file would read as an empty text without an error, and the pictures below could
    // then never load.
    ASSERT_FALSE(png.empty());
    // Both pictures come 0.3 seconds late, so neither is there when the panel looks for the first
    // time.
    server.ServeFile("m.png", testing_support::ServedReply::Text(png).With(testing_support::ReplyFault::Slow, 0.3));
    server.ServeFile("tm.png", testing_support::ServedReply::Text(png).With(testing_support::ReplyFault::Slow, 0.3));
    PromotResponseBodyGameBroadcasts reply;
    auto& media = reply.result.emplace_back();
    media.id = "m";
    media.image = server.FileUrl("m.png");
    auto& both = reply.result.emplace_back();
    both.id = "tm";
    both.content = "news with a picture";
    both.image = server.FileUrl("tm.png");
    reply.ExplainValues();
    hub->SetPromotBroadcasts(reply);

    Panel p = MakePanel();
    auto* picture = GameObject::Create("Picture")->AddComponent<engine::Image>();
    // The panel gets one picture slot, which stays empty until the picture of the broadcast on
    // show has arrived.
    p.panel->imageInfos.emplace_back().image = Handle<engine::Image>(picture);
    ASSERT_TRUE(PlayUntilShown(p));
    // The media-only broadcast stands first in the reply but is passed over, since without its
    // picture it has nothing to show. The other has its text and appears with the slot still
    // empty.
    EXPECT_EQ(p.panel->broadcastInfo->id, "tm");
    EXPECT_EQ(picture->sprite(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return picture->sprite() != nullptr; }));

    // Once its picture is in, the media-only one takes its turn.
    ASSERT_TRUE(StepUntil([&] { return hub->IsResourceReady(true, reply.result[0].imageResourceInfo()); }));
    // 250 frames of 0.25 seconds are 62.5 seconds, just enough to reach the next re-pick after a
    // minute.
    for (int i = 0; i < 250 && p.panel->broadcastInfo->id != "m"; ++i) Step(1, 0.25);  // the next re-pick
    EXPECT_EQ(p.panel->broadcastInfo->id, "m");
}

}  // namespace
