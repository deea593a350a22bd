// The back key's exit dialog on the real title, and the screen's sleep.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <type_traits>

#include "ad_layer_fixture.h"
#include "support/png_image.h"
#include "engine/runtime/application.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "sdk/analytics/analytics_service.h"
#include "sdk/device/device_bridge.h"
#include "services/check_exit_game.h"
#include "services/exit_game.h"
#include "services/screen_sleep_manager.h"

using sdk::ads::MediationSdk;
using sdk::ads::ShownPanel;

namespace {

// Each test starts half a second into the "Cover" scene, with the facade made and an interstitial
// loaded. A dialog is driven in a fixed order: Back() queues the key, CloseTheAd() removes the
// interstitial that comes first, then ClickDialogButton() taps a button. The helpers look the
// dialog up anew on each call, because a click can destroy it.
class ExitDialogTest : public ads_testing::AdLayerFixture {
protected:
    void SetUp() override {
        AdLayerFixture::SetUp();
        testing_support::FillingAds(0.05, 2);
        // The timeline starts empty but must exist: Back() appends its events while the test runs,
        // since their frame numbers are not known before.
        RestartWithTimeline(R"({"events": []})");
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
        StepSeconds(0.5);
        // A fatal failure in SetUp keeps the test body from running, so Watcher() can dereference
        // the facade without a check of its own.
        ASSERT_NE(SDKManager::existing(), nullptr) << "the title makes the facade";
    }
    // The back key pressed on the next frame and released on the one after.
    void Back() {
        engine::InputTimeline* timeline = engine::EngineLoop::timeline();
        ASSERT_NE(timeline, nullptr);
        // Events carry absolute frame numbers. At frame 100 the press is stamped 101 and the
        // release 102, and the three steps below run to 103, which leaves one frame after the
        // release.
        const long next = engine::Time::frameCount() + 1;
        engine::InputEvent down;
        down.key = engine::KeyCode::Escape;
        down.down = true;
        down.frame = next;
        timeline->Add(down);
        engine::InputEvent up = down;
        up.down = false;
        up.frame = next + 1;
        timeline->Add(up);
        Step(3);
    }
    static int Dialogs() { return static_cast<int>(engine::FindObjectsOfType<ExitGame>().size()); }
    static ExitGame* Dialog() { return engine::FindObjectOfType<ExitGame>(); }
    static CheckExitGame* Watcher() { return SDKManager::existing()->GetComponent<CheckExitGame>(); }
    void CloseTheAd() {
        // At most ten rounds of tapping, so an ad that refuses to close ends in the assertion
        // below instead of an endless loop. With no ad on the screen the loop does nothing.
        for (int i = 0; i < 10 && MediationSdk::shownPanel() == ShownPanel::Interstitial; ++i) {
            TapAt(CloseButtonOnScreen());
            Step(3);
        }
        ASSERT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
        Step(2);  // the game runs again: the dialog's first frame
    }
    // A click on one of the dialog's buttons where it stands on the screen.
    void ClickDialogButton(const std::string& name) {
        ExitGame* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        engine::Transform* button = dialog->transform()->Find("Panel/" + name);
        ASSERT_NE(button, nullptr) << name;
        auto* rect = dynamic_cast<engine::RectTransform*>(button);
        ASSERT_NE(rect, nullptr);
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230). Tapping there tests the real hit area, which calling the
        // button's handler would not.
        TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // The tap and the removal of the dialog take frames, so callers can count dialogs right
        // after this returns.
        Step(3);
    }
};

// The dialog is opened three times and left by a different button each time. The counts run on
// through the whole test, so each expected number includes the earlier rounds.
TEST_F(ExitDialogTest, TheBackKeyAsksForTheExitInterstitialAndOpensOneDialogWhoseButtonsCloseQuitOrShowMoreGames) {
    engine::LogCapture log;
    Back();
    EXPECT_EQ(Counted("ExitDialog_interstitial popup times {0}"), 1);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::Interstitial);
    CloseTheAd();
    EXPECT_FALSE(engine::Application::quitRequested()) << "the tap on the ad's close stays with the ad, off the title's QUIT";
    ASSERT_EQ(Dialogs(), 1);
    EXPECT_EQ(Dialog()->gameObject()->name(), "ExitGame");
    // This key press must neither stack a second dialog nor ask for another ad, which is why the
    // popup count is read again and still has to be 1.
    Back();
    EXPECT_EQ(Dialogs(), 1) << "a second back key while it is open";
    EXPECT_EQ(Counted("ExitDialog_interstitial popup times {0}"), 1);

    ClickDialogButton("CloseButton");
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Counted("exit page close tap times {0}"), 1);

    Back();
    CloseTheAd();
    ASSERT_EQ(Dialogs(), 1);
    // Two, not three: the key pressed while the first dialog was open displayed nothing.
    EXPECT_EQ(Counted("exit page display times {0}"), 2);
    ClickDialogButton("MoreGamesButton");
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Device: opening https://play.google.com/store/apps/developer?id=LumiskGames"))
        << "no promoted game is known: the publisher's page";

    Back();
    CloseTheAd();
    // Read just before the click, so that the request seen after it can only come from the quit
    // button and not from closing the ad or from the earlier buttons.
    EXPECT_FALSE(engine::Application::quitRequested());
    ClickDialogButton("QuitButton");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(Counted("exit page exit tap times {0}"), 1);

    // The counts reach the analytics log once the first seconds' hold is over.
    engine::Application::ClearQuit();
    // StepSeconds takes a duration, so the time already passed is subtracted: at 4.0 seconds it
    // steps 7.2 more and ends at 11.2.
    StepSeconds(11.2 - engine::Time::realtimeSinceStartup());
    std::ifstream in(sdk::analytics::AnalyticsService::LogPath());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The logged name is the counted text with its spaces turned into underscores and the count
    // put in for {0}, so the first two displays are separate events.
    auto first = all.find("\"name\":\"exit_page_display_times_1\""), second = all.find("\"name\":\"exit_page_display_times_2\"");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    // npos is the largest value, so a missing second event would pass this order check alone; the
    // two checks above rule that out.
    EXPECT_LT(first, second);
}

TEST_F(ExitDialogTest, NothingOpensInALoadingSceneOrWhileAPromotionWindowShows) {
    auto* hub = PromotSystem::PromotSystemManagers::Instance();
    auto* list = PromotSystem::PromotMoreGamesList::Instance();
    // Each window hidden at first, as the hub leaves one once closed.
    auto window = [](const char* name, auto& handle) {
        using Unit = std::remove_reference_t<decltype(*handle)>;
        // The component type comes from the hub's own field. decltype only inspects *handle and
        // never evaluates it, so a handle that is still null does no harm, and one lambda serves
        // all three windows.
        engine::GameObject* go = engine::GameObject::Create(name);
        handle = go->AddComponent<Unit>();
        go->SetActive(false);
        return go;
    };
    engine::GameObject* interstitial = window("PromotInterstital", hub->currentPromotInterstital);
    engine::GameObject* fullScreen = window("PromotFullScreenInterstital", hub->currentPromotFullScreenInterstital);
    engine::GameObject* moreGames = window("PromotMoregames", hub->currentPromotMoregames);
    struct Case {
        const char* what;
        std::function<void(bool)> show;
    };
    for (const Case& c : {Case{"a promotion interstitial", [&](bool on) { interstitial->SetActive(on); }},
                          Case{"a full-screen promotion interstitial", [&](bool on) { fullScreen->SetActive(on); }},
                          Case{"the more-games window", [&](bool on) { moreGames->SetActive(on); }},
                          Case{"the more-games list", [&](bool on) {
                              // The list is switched through two objects, its root item and its
                              // own, and the root item may be absent.
                              if (list->rootItem) list->rootItem->SetActive(on);
                              list->gameObject()->SetActive(on);
                          }}}) {
        c.show(true);
        Back();
        EXPECT_EQ(Dialogs(), 0) << c.what;
        // Hidden again before the next case, so that each window has to block the dialog by
        // itself.
        c.show(false);
    }
    // Still zero after four key presses: the windows stop the interstitial request too, not just
    // the dialog behind it.
    EXPECT_EQ(Counted("ExitDialog_interstitial popup times {0}"), 0);

    for (const char* scene : {"Loading", "LeaveGameLoading"}) {
        engine::Scene loading = engine::SceneManager::CreateScene(scene);
        engine::SceneManager::SetActiveScene(loading);
        // MayOpen() is asked directly as well, so a failure tells whether the scene rule or the
        // handling of the key went wrong. All promotion windows are hidden by now, leaving the
        // scene as the only obstacle.
        EXPECT_FALSE(Watcher()->MayOpen()) << scene;
        Back();
        EXPECT_EQ(Dialogs(), 0) << scene;
    }
    EXPECT_EQ(Counted("ExitDialog_interstitial popup times {0}"), 0);
}

// The template has to be found missing before the ad is requested; otherwise the player would sit
// through an interstitial with no dialog after it.
TEST_F(ExitDialogTest, AMissingTemplateIsNamedAndTheBackKeyOpensNothing) {
    Watcher()->exitGamePrefab = "NoSuchDialog";
    engine::LogCapture log;
    Back();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"NoSuchDialog\" is missing"));
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Counted("ExitDialog_interstitial popup times {0}"), 0) << "no interstitial either";
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
}

TEST_F(ExitDialogTest, TheDialogIsDrawnOverTheTitleAfterTheBackKey) {
    // Replaces the filling ads from SetUp, so the key leads straight to the dialog and no ad
    // covers the picture.
    testing_support::QuietAds();
    const std::string path = std::string(TEST_BINARY_DIR) + "/exit-dialog-on-title.png";
    // A picture left by an earlier run would otherwise be read as this run's result.
    std::filesystem::remove(path);
    if (!RestartWithScreenshot(path, 40, R"({"events": [{"frame": 30, "key": "Escape", "down": true},
                                                         {"frame": 31, "key": "Escape", "down": false}]})"))
        GTEST_SKIP() << "no offscreen GL context here";
    // The restart dropped the scene that SetUp loaded. The key falls at frame 30, so the 40 steps
    // leave the dialog several frames to open.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
    Step(40);
    ASSERT_EQ(Dialogs(), 1);
    auto picture = testing_support::PngImage::Read(path);
    ASSERT_TRUE(picture) << path;
    // The dialog's dark plate in the middle, the title's shaded backdrop above it.
    auto plate = picture->At(picture->width() / 2 - 320, picture->height() / 2 + 40);
    ASSERT_TRUE(plate);
    // With a tolerance of 12, red may be 29 to 53 and blue 54 to 78. The ranges do not meet, so a
    // neutral grey fails.
    EXPECT_NEAR(plate->r, 41, 12);
    EXPECT_NEAR(plate->b, 66, 12);
}

class ScreenSleepTest : public testing_support::EngineFixture {};

TEST_F(ScreenSleepTest, TheScreenNeverSleepsWhileTheGameIsInFrontAndFollowsTheSystemOtherwise) {
    using sdk::device::DeviceBridge;
    auto* manager = engine::GameObject::Create("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
    auto* other = engine::GameObject::Create("Services");
    other->AddComponent<ScreenSleepManager>();
    // The duplicate component is removed within this frame; the earlier manager keeps the
    // instance.
    Step();
    EXPECT_EQ(ScreenSleepManager::instance(), manager);
    EXPECT_EQ(other->GetComponent<ScreenSleepManager>(), nullptr) << "the second one goes, its object stays";
    EXPECT_EQ(DeviceBridge::sleepTimeout(), DeviceBridge::kNeverSleep);
    // From here on the name Step means this struct and hides the fixture's frame step. The checks
    // need no frame, as the timeout changes inside the event call.
    struct Step {
        const char* what;
        std::function<void()> event;
        int timeout;
    };
    auto& world = engine::World::Instance();
    // The order matters: never-sleep and system setting alternate, so each event has to change the
    // value and cannot pass on what the previous one left.
    for (const Step& s : std::vector<Step>{{"pause", [&] { world.ApplicationPause(true); }, DeviceBridge::kSystemSetting},
                                           {"resume", [&] { world.ApplicationPause(false); }, DeviceBridge::kNeverSleep},
                                           {"focus lost", [&] { world.ApplicationFocus(false); }, DeviceBridge::kSystemSetting},
                                           {"focus back", [&] { world.ApplicationFocus(true); }, DeviceBridge::kNeverSleep},
                                           {"quit", [&] { world.ApplicationQuit(); }, DeviceBridge::kSystemSetting}}) {
        s.event();
        EXPECT_EQ(DeviceBridge::sleepTimeout(), s.timeout) << s.what;
    }
    manager->enableScreenSlepWhenQuit = false;
    // The quit event left the system's setting in place. Never-sleep is set again so that losing
    // focus has something it could wrongly restore.
    manager->SetScreenNeverSleep();
    world.ApplicationFocus(false);
    EXPECT_EQ(DeviceBridge::sleepTimeout(), DeviceBridge::kNeverSleep) << "switched off: the system's setting is not restored";
}

TEST_F(ScreenSleepTest, TheFacadeCarriesTheBackKeyAndTheScreenSleepIntoEveryScene) {
    SDKManager* facade = SDKManager::Instance();
    ASSERT_NE(facade, nullptr);
    auto* watcher = facade->GetComponent<CheckExitGame>();
    ASSERT_NE(watcher, nullptr);
    // The dialog tests above rely on these two defaults: the template's name, and the interstitial
    // shown ahead of the dialog.
    EXPECT_EQ(watcher->exitGamePrefab, "ExitGame");
    EXPECT_TRUE(watcher->showAdaBeforeDialog);
    Step();
    EXPECT_NE(facade->GetComponent<ScreenSleepManager>(), nullptr);
    EXPECT_EQ(sdk::device::DeviceBridge::sleepTimeout(), sdk::device::DeviceBridge::kNeverSleep);
}

}  // namespace
