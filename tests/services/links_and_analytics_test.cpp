// Analytics as the service records it, and links as the device opens them.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "ad_layer_fixture.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scene_manager.h"
#include "sdk/analytics/analytics_service.h"
#include "sdk/device/device_bridge.h"
#include "sdk/device/device_settings.h"
#include "services/analytics_event.h"
#include "services/analytics_sington.h"
#include "services/watch_ad_get_reward.h"
#include "engine/ui/button.h"
#include "promotion/data/promot_platform.h"
#include "services/app_infos.h"
#include "services/more_game_button.h"
#include "services/open_app.h"
#include "services/social_buttons.h"

namespace {

// Reads the log line by line and keeps the entries of one kind in file order. The false argument
// turns parse exceptions off, so an empty or broken line comes back discarded and is skipped. An
// entry without "kind" counts as "" and does not match. A file that cannot be opened gives an
// empty list, because the first getline fails. A line that does parse must hold a JSON object,
// since value() throws on other types.
std::vector<nlohmann::json> Lines(const std::string& path, const std::string& kind = "event") {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("kind", "") == kind) out.push_back(j);
    }
    return out;
}

// Order and duplicates are kept, so comparing the result with a list also checks how many events
// were sent and in which order. An event without a text "name" throws here and fails the test.
std::vector<std::string> EventNames(const std::string& path) {
    std::vector<std::string> names;
    for (auto& j : Lines(path)) names.push_back(j["name"].get<std::string>());
    return names;
}

class AnalyticsTest : public testing_support::EngineFixture {
protected:
    std::string Log() const { return sdk::analytics::AnalyticsService::LogPath(); }
    // Events sent through AnalyticsEvent in the first ten seconds are held back until about second
    // eleven. A test that reads the log straight after sending has to move past that point first,
    // or it would find nothing.
    void PastTheEarlySeconds() { StepSeconds(11, 0.25); }
};

TEST_F(AnalyticsTest, NamesAreTrimmedJoinedAndStartWithALetter) {
    PastTheEarlySeconds();
    engine::LogCapture log;
    // The empty part is dropped before joining, so no double underscore appears: the five parts
    // here give Unlock_Vehicle_Coin_Clicked. The next call checks the same for an empty part at
    // the end.
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Unlock", "Vehicle", "", "Coin", "Clicked"});
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Unlock", "Vehicle", "Car2", ""});
    // Outer blanks are cut and the inner one becomes an underscore, giving Show_Menu.
    AnalyticsEvent::LogEventName("  Show Menu ");
    // A leading digit gets the prefix Event_. The blank is replaced first, which is why the
    // message below speaks of 1st_run rather than "1st run".
    AnalyticsEvent::LogEventName("1st run");
    // Nothing is left after trimming, so this call adds an error to the log and no event: five
    // calls, four names.
    AnalyticsEvent::LogEventName("   ");
    EXPECT_EQ(EventNames(Log()), (std::vector<std::string>{"Unlock_Vehicle_Coin_Clicked", "Unlock_Vehicle_Car2", "Show_Menu",
                                                           "Event_1st_run"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error Empty Event Name."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "change from 1st_run to Event_1st_run"));
}

TEST_F(AnalyticsTest, CountedEventsCarryTheirCountAndOnlyThePlaceholderIsReplaced) {
    PastTheEarlySeconds();
    // The count goes up with each call and takes the place of {0}, so three calls give three
    // different names ending in 1, 2 and 3.
    for (int i = 0; i < 3; ++i) AnalyticsEvent::LogEventCount("Splash display times {0}");
    // Without a placeholder the count is added at the end: abc becomes abc_1.
    AnalyticsEvent::LogEventCount("abc");
    // Both {0} are replaced by the same count, while {1} stays as it is: odd_{1}_1_1.
    AnalyticsEvent::LogEventCount("odd {1} {0} {0}");
    // An empty first argument sends nothing, so the six calls of this test leave five names.
    AnalyticsEvent::LogEventCount("", "tap times {0}");
    EXPECT_EQ(EventNames(Log()), (std::vector<std::string>{"Splash_display_times_1", "Splash_display_times_2",
                                                           "Splash_display_times_3", "abc_1", "odd_{1}_1_1"}));
    // The counter is stored under the text as passed in, placeholder and blanks included, not
    // under the name that is sent. Changing such a text in the game therefore starts a new count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Splash display times {0}", 0), 3);
}

TEST_F(AnalyticsTest, EventsOfTheFirstTenSecondsLandNearElevenAlsoWithTimeStopped) {
    SDKManager::Instance();
    // With a time scale of zero the game's clock stands still, so the event can arrive only if the
    // delay is measured in real time.
    engine::Time::SetTimeScale(0);
    StepSeconds(3);
    SDKManager::ShowInterstitialAdWithoutAdPosition(false, "GamePlay");  // nothing ready: nothing counted
    AnalyticsEvent::LogEventCount("GamePlay", "interstitial popup times {0}");
    // 3 + 7.5 = 10.5 seconds have now passed and the event is still held. One more second reaches
    // 11.5, by which time it has been written with a time near 11.
    StepSeconds(7.5);
    EXPECT_TRUE(EventNames(Log()).empty());
    StepSeconds(1);
    auto events = Lines(Log());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "GamePlay_interstitial_popup_times_1");
    EXPECT_NEAR(events[0]["time"].get<double>(), 11, 0.05);
    EXPECT_EQ(engine::Time::time(), 0) << "the game's clock stood still throughout";
}

TEST_F(AnalyticsTest, TheStartUpSwitchesCollectionOnWithTheUserIdPropertyAndTimeoutFromItsSettings) {
    // The file has to exist before the singleton is first asked for, so that its start-up finds
    // the user id.
    std::ofstream(dataDir + "/analytics-settings.json") << R"({"userId": "tester_7"})";
    AnalyticsSington* s = AnalyticsSington::Sington();
    // The start-up completes over several frames. Each turn runs one frame and lets a millisecond
    // of real time pass, and the limit of 200 turns keeps a start-up that does not finish from
    // hanging the test.
    for (int i = 0; i < 200 && !s->analyticsInitialized; ++i) {
        Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(s->analyticsInitialized);
    // at(0) throws when there is no line of that kind, so a missing entry fails the test instead
    // of reading past the end.
    EXPECT_EQ(Lines(Log(), "userId").at(0)["id"], "tester_7");
    EXPECT_EQ(Lines(Log(), "userProperty").at(0)["value"], "Google");
    EXPECT_EQ(Lines(Log(), "sessionTimeout").at(0)["seconds"], 1800);
}

TEST_F(AnalyticsTest, ASessionEndsAfterItsTimeoutWithoutEvents) {
    // The gap is counted from the latest event, not from the start of the session. Four seconds
    // after "first" is within the limit of 5, so "same" shares its session; six seconds after
    // "same" is beyond it, so "next" opens a new one. The service is called directly here, so the
    // holding back of early events does not apply and all three lines can be read at second ten.
    sdk::analytics::AnalyticsService::SetSessionTimeoutDuration(5);
    sdk::analytics::AnalyticsService::LogEvent("first");
    StepSeconds(4);
    sdk::analytics::AnalyticsService::LogEvent("same");
    StepSeconds(6);
    sdk::analytics::AnalyticsService::LogEvent("next");
    auto events = Lines(Log());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["session"], events[1]["session"]);
    // Compared with the session before it, so the test does not depend on the number the first
    // session gets.
    EXPECT_EQ(events[2]["session"].get<int>(), events[1]["session"].get<int>() + 1);
}

class DeviceTest : public testing_support::EngineFixture {};

TEST_F(DeviceTest, TheDeviceIdIsKeptInTheDataFolderAndNeverLogged) {
    engine::LogCapture log;
    std::string id = sdk::device::DeviceBridge::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    // The second call has to return the same id, not make a new one.
    EXPECT_EQ(sdk::device::DeviceBridge::DeviceId(), id);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/device-id"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

TEST_F(DeviceTest, ZoneLanguageAndPackagesComeFromTheEnvironmentAndSettings) {
    const char* oldTz = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text that getenv pointed to. Afterwards oldTz
    // is only tested for null.
    std::string kept = oldTz ? oldTz : "";
    // The leading colon is a permitted form of TZ and has to be gone from the zone name that is
    // returned.
    setenv("TZ", ":Europe/Lisbon", 1);
    EXPECT_EQ(sdk::device::DeviceBridge::LocationZoneName(), "Europe/Lisbon");
    // A variable that was not set is removed again rather than left as an empty text, which would
    // mean something else to the time functions.
    if (oldTz) setenv("TZ", kept.c_str(), 1); else unsetenv("TZ");
    // Drops the settings put in place for tests, so that the answers come from the device.json
    // written next.
    sdk::device::DeviceSettings::Override(std::nullopt);
    // The 7 is not a text: it is reported as an error, while the valid entry beside it still
    // counts.
    std::ofstream(dataDir + "/device.json") << R"({"installedPackages": ["com.example.racer", 7]})";
    engine::LogCapture log;
    EXPECT_TRUE(sdk::device::DeviceBridge::IsPackageInstalled("com.example.racer"));
    EXPECT_FALSE(sdk::device::DeviceBridge::IsPackageInstalled("com.example.other"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a text"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the file, read once, is reported once";
    // Installing a game rewrites the file: the next question reads it again.
    std::ofstream(dataDir + "/device.json") << R"({"installedPackages": ["com.example.racer", "com.example.other"]})";
    EXPECT_TRUE(sdk::device::DeviceBridge::IsPackageInstalled("com.example.other"));
    std::filesystem::remove(dataDir + "/device.json");
    EXPECT_FALSE(sdk::device::DeviceBridge::IsPackageInstalled("com.example.racer")) << "no file, no packages";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The override was dropped above, so a harmless launcher is put back: the command true ignores
    // its arguments and opens nothing.
    testing_support::LinksTo("true");
}

// Two runs of the game on one data folder: the counters go on.
TEST(AnalyticsRunsTest, ASecondRunSendsTheNextCount) {
    // Declared outside the loop, so the preferences and the log of the first run are still there
    // for the second.
    engine::TempFolder data("analytics-runs");
    for (int run = 1; run <= 2; ++run) {
        engine::EngineOptions options;
        options.dataDir = data.Path();
        options.silentAudio = true;
        // Each run has to begin at second zero, as a new start of the game would.
        engine::Time::Reset();
        ASSERT_TRUE(engine::EngineLoop::Start(options, nullptr));
        engine::SceneManager::CreateScene("Test");
        AnalyticsEvent::LogEventCount("GamePlay", "interstitial popup times {0}");
        // 12 * 60 frames of 1/60 second make 12 seconds, enough for the held event to be written
        // before the shutdown.
        for (int i = 0; i < 12 * 60; ++i) engine::EngineLoop::Frame(1.0 / 60);
        engine::EngineLoop::Shutdown();
    }
    EXPECT_EQ(EventNames(data.Path() + "/analytics.jsonl"),
              (std::vector<std::string>{"GamePlay_interstitial_popup_times_1", "GamePlay_interstitial_popup_times_2"}));
}

// Replaces the program that opens links with a small shell script that writes down what it was
// given. The tests can then check the exact argument without opening a browser.
class LinksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        recorder = dataDir + "/record-link.sh";
        record = dataDir + "/links.txt";
        std::ofstream(recorder) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record << "'\n";
        // Without the execute permission the script could not be started as a launcher.
        std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
        testing_support::LinksTo(recorder);
    }
    void TearDown() override {
        // Put back so that later tests do not go on using this script.
        testing_support::LinksTo("true");
        EngineFixture::TearDown();
    }
    // Waits up to about two seconds (200 turns of 10 ms) for the launchers to write their lines.
    // The file is opened again on each turn, because it may not exist yet. On a timeout the result
    // is empty, so the comparison with the wanted links fails.
    std::vector<std::string> Recorded() {
        for (int i = 0; i < 200; ++i) {  // the launcher runs on its own
            std::ifstream in(record);
            std::vector<std::string> lines;
            for (std::string l; std::getline(in, l);) lines.push_back(l);
            // Each launcher runs on its own, so they may finish in any order.
            if (lines.size() >= expected) {
                std::sort(lines.begin(), lines.end());
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
    std::string recorder, record;
    // Set this before calling Recorded(). At zero it would return at once, perhaps before a
    // launcher has written anything.
    std::size_t expected = 0;
};

TEST_F(LinksTest, ALinkReachesTheLauncherAsItsOneArgumentAndRunsNothingElse) {
    std::string marker = dataDir + "/ran";
    // If a shell read this link, the parts after ; and inside $( ) would run touch and create the
    // marker file. ${IFS} stands in for a blank, because a link with a real blank is refused
    // before it gets that far.
    const std::string tricky = "https://example.org/?q=a;touch${IFS}" + marker + ";$(touch${IFS}" + marker + ")`id`";
    expected = 3;
    EXPECT_TRUE(sdk::device::DeviceBridge::OpenLink(tricky));
    EXPECT_TRUE(sdk::device::DeviceBridge::OpenLink("mailto:support@example.org"));
    EXPECT_TRUE(sdk::device::DeviceBridge::OpenLink("market://details?id=com.example.game"));
    std::vector<std::string> wanted{"1|" + tricky, "1|mailto:support@example.org",
                                    "1|https://play.google.com/store/apps/details?id=com.example.game"};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(Recorded(), wanted);
    // Checked after Recorded(), when the launchers have had their turn; earlier, the missing file
    // would prove little.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(LinksTest, OtherKindsBlanksAndControlCharactersAreRefused) {
    engine::LogCapture log;
    // The list mixes schemes that are not opened, a line break, a blank, an escape character, an
    // empty text and a scheme with nothing after it.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a\nb", "https://example.org/a b",
                            "https://example.org/\x1b[2J", "", "HTTPS:", "intent://x"}) {
        std::string error;
        // A refusal is an empty result together with a reason in error; callers need both to tell
        // the player or the log why.
        EXPECT_EQ(sdk::device::DeviceBridge::LinkToOpen(bad, &error), "") << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_FALSE(sdk::device::DeviceBridge::OpenLink(bad));
    }
    // Gives a launcher started by mistake time to write. The script creates the record file on its
    // first run, so its absence means that none ran.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "link refused"));
}

TEST_F(LinksTest, TheFacadesPagesGoThroughTheDevice) {
    SDKManager* facade = SDKManager::Instance();
    expected = 3;
    facade->OpenMoreGames(false, SDKManager::MoreGameDialogType::SplashMoreGameList, "");  // no games known: the publisher
    facade->ShowGameRatePage();
    facade->OpenTwitter();
    // The publisher's name link takes the store's browser form for a publisher's name.
    std::vector<std::string> wanted{"1|https://play.google.com/store/apps/developer?id=LumiskGames",
                                    "1|https://play.google.com/store/apps/details?id=com.lumisk.policechase",
                                    "1|https://twitter.com/lumiskgames"};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(Recorded(), wanted);
    // Opening the rate page also switches off later rate-me prompts.
    EXPECT_TRUE(facade->IsRatemeDisabled());
}

TEST_F(LinksTest, OpenAppRewritesAWebAppPageToTheStoreFormAndTheButtonsOpenTheirPages) {
    struct Case {
        const char* url;
        const char* opened;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.b", "market://details?id=com.example.b"},
        {"market://details?id=com.example.c", "market://details?id=com.example.c"},
        {"https://example.org/store/apps/x", "https://example.org/store/apps/x"},
    };
    // Only the store's web address is rewritten. A market link stays unchanged, and so does a
    // similar path on another host.
    for (const Case& c : cases) EXPECT_EQ(OpenApp::Rewritten(c.url), c.opened) << c.url;

    auto* go = engine::GameObject::Create("OpenApp");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<OpenApp>()->url = "https://play.google.com/store/apps/details?id=com.example.b";
    Step();
    // Four launches follow: the OpenApp button, the Facebook button, the more-games button and the
    // market page.
    expected = 4;
    button->onClick().Invoke();
    engine::PointerEventData e;
    engine::GameObject::Create("Facebook")->AddComponent<FaceBookButton>()->OnPointerUp(e);
    engine::GameObject::Create("More")->AddComponent<MoreGameButton>()->OnPointerUp(e);
    AppInfos bare;  // no page set: the page is built from the application's identifier
    EXPECT_EQ(bare.GetGameMarketUrl(), "market://details?id=com.lumisk.policechase");
    PromotSystem::PromotPlatform::OpenMarketPage(bare.GetGameMarketUrl());
    std::vector<std::string> wanted{"1|https://play.google.com/store/apps/details?id=com.example.b",
                                    "1|https://www.facebook.com/lumiskgames",
                                    "1|https://play.google.com/store/apps/developer?id=LumiskGames",
                                    "1|https://play.google.com/store/apps/details?id=com.lumisk.policechase"};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(Recorded(), wanted);
}

TEST_F(LinksTest, TheMoreGamesButtonShowsTheStateOfThePromotedGames) {
    auto* button = engine::GameObject::Create("More")->AddComponent<MoreGameButton>();
    auto* on = engine::GameObject::Create("On");
    auto* off = engine::GameObject::Create("Off");
    button->promotStateObject = on;
    button->unPromotStateObject = off;
    // Both objects start active, so this frame has to hide one of them. With nothing to promote,
    // the "off" object stays.
    Step();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    auto* hub = PromotSystem::PromotSystemManagers::Instance();
    hub->SetEnablePromot(true);
    // Two default entries are enough, as the test needs the list not to be empty rather than real
    // games in it. The switch, the list and the ready flag are all set before the next frame.
    hub->promotGames.resize(2);
    PromotSystem::PromotMoreGamesList::Instance()->SetReadyToShow(true);
    Step();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace
