// The ads as a player meets them in the real scenes: the GamePlay interstitial holds the level
// until its close is clicked, and the win panel's video pays the bonus once, only when watched.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "ad_layer_fixture.h"
#include "support/png_image.h"
#include "app/main_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/text_mesh.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "menus/reward_responses.h"
#include "menus/shown_text.h"
#include "game/results/win_menu.h"
#include "ui/tween_scale2.h"
#include "game/support/hud_input.h"
#include "sdk/analytics/analytics_service.h"
#include "services/watch_ad_button_with_two_states.h"

using sdk::ads::MediationSdk;
using sdk::ads::ShownPanel;

namespace {

class AdsInTheGameTest : public ads_testing::AdLayerFixture {
protected:
    // Steps until 'done' or 'seconds' pass; a paid interstitial in the way is closed unless kept.
    template <typename F>
    bool StepUntil(F done, double seconds, bool closeInterstitials = true) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            if (closeInterstitials && MediationSdk::shownPanel() == ShownPanel::Interstitial && i % 10 == 0)
                TapAt(CloseButtonOnScreen());
            Step(1);
        }
        return done();
    }
    static bool Playing() {
        GameRunCtrl* run = GameRunCtrl::GetSingle();
        return run && run->policeCar && run->policeCar->damageFlag;
    }
};

TEST_F(AdsInTheGameTest, TheGamePlayInterstitialHoldsTheLevelStillUntilItsCloseIsClicked) {
    testing_support::FillingAds(0.05, 2);
    RestartWithTimeline(R"({"events": []})");
    engine::PlayerPrefs::SetInt("ShowHelp", 1);  // PLAY opens the garage, as on a second run
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
    StepSeconds(0.5);
    ASSERT_TRUE(ClickAndWait("CarButton", "CarSelect"));
    ASSERT_TRUE(ClickAndWait("NextButton", "LevelSelect"));
    ASSERT_TRUE(ClickAndWait("PlayButton", "Loading"));
    ASSERT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::Interstitial; }, 10, false))
        << "the title led into the level and its GamePlay interstitial";
    ASSERT_NE(GameRunCtrl::GetSingle(), nullptr);
    EXPECT_TRUE(engine::AppSuspension::suspended());
    EXPECT_EQ(Counted("GamePlay_interstitial popup times {0}"), 1);

    Step(2);
    double gameTime = engine::Time::time(), unscaled = engine::Time::unscaledTime();
    long frames = engine::Time::frameCount();
    engine::Vector3 car = GameRunCtrl::GetSingle()->policeCar->transform()->position();
    Step(120);
    EXPECT_EQ(engine::Time::time(), gameTime) << "no game step while the ad shows";
    EXPECT_EQ(engine::Time::unscaledTime(), unscaled);
    EXPECT_EQ(engine::Time::frameCount(), frames + 120);
    EXPECT_EQ(GameRunCtrl::GetSingle()->policeCar->transform()->position(), car);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::Interstitial);

    TapAt(CloseButtonOnScreen());
    Step(3);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
    EXPECT_FALSE(engine::AppSuspension::suspended());
    Step(30);
    EXPECT_GT(engine::Time::unscaledTime(), unscaled + 0.3) << "the game runs again";

    // Counted in the application's first seconds, the event reaches the service at about 11 s.
    StepSeconds(11 - engine::Time::realtimeSinceStartup() + 0.2);
    std::ifstream log(sdk::analytics::AnalyticsService::LogPath());
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("\"name\":\"GamePlay_interstitial_popup_times_1\""), std::string::npos) << all.substr(0, 400);
}

// A first win of level 1, its video offer tapped, closed early, then watched to its end and
// closed; the MENU button then leads back to the title. 'at' hears each moment as it is reached.
enum class Moment { VideoCounting, Paid, Title };

class WinVideoTest : public AdsInTheGameTest {
protected:
    struct Seen {
        int bonus = 0, coinsBefore = 0, coinsAfterEarlyClose = 0, coinsAtVideoEnd = 0, coinsPaid = 0, coinsAfterSecondEvent = 0;
        bool offerTaken = false;
    };
    Seen Play(const std::function<void(Moment)>& at = nullptr) {
        Seen seen;
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        engine::PlayerPrefs::SetInt("Ctrl", 1);
        SDKManager::Instance();
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
        EXPECT_TRUE(StepUntil(Playing, 40));
        GameRunCtrl::GetSingle()->GameWin();
        WatchAdButtonWithTwoStates* offer = nullptr;
        bool shown = StepUntil(
            [&] {
                engine::GameObject* offerObject = engine::GameObject::Find("WatchAdOffer");
                offer = offerObject ? offerObject->GetComponent<WatchAdButtonWithTwoStates>() : nullptr;
                return offer && offer->transform()->localScale().x > 0.99f && MediationSdk::shownPanel() == ShownPanel::None;
            },
            20);
        EXPECT_TRUE(shown) << "the offer came up after the stamp, the GameComplete interstitial closed";
        if (!shown) return seen;
        auto* reward = offer->GetComponent<RewardResponses>();
        EXPECT_TRUE(reward && reward->TargetText);
        if (!reward || !reward->TargetText) return seen;
        long long bonus = 0;
        EXPECT_TRUE(shown_text::ReadInt(shown_text::Get(reward->TargetText.Get()), &bonus));
        seen.bonus = static_cast<int>(bonus);
        seen.coinsBefore = Main::Sington()->coins;
        engine::Transform* watchButton = offer->availableObject->transform();
        EXPECT_TRUE(StepUntil([&] { return offer->adStateFlag; }, 2));

        TapAt(game_testing::HudScreenPoint(watchButton));
        EXPECT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::RewardedVideo; }, 1, false));
        StepSeconds(1);
        TapAt(CloseButtonOnScreen());
        StepSeconds(0.5);
        seen.coinsAfterEarlyClose = Main::Sington()->coins;

        EXPECT_TRUE(StepUntil([&] { return offer->adStateFlag; }, 2)) << "a new video loaded";
        TapAt(game_testing::HudScreenPoint(watchButton));
        EXPECT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::RewardedVideo; }, 1, false));
        StepSeconds(1);
        if (at) at(Moment::VideoCounting);
        StepSeconds(1.5);
        seen.coinsAtVideoEnd = Main::Sington()->coins;
        TapAt(CloseButtonOnScreen());
        StepSeconds(0.5);
        seen.coinsPaid = Main::Sington()->coins;
        // The reward text counts up by the bonus after the "+N" has risen; then the offer goes.
        StepSeconds(RewardResponses::kRewardCountSeconds + 2.2);
        seen.offerTaken = !offer->availableObject->activeSelf();
        if (at) at(Moment::Paid);

        sdk::ads::MediationEventsDispatcher::Events().rewardedVideoAdRewarded.Invoke({"Coins", 1, "again"});
        StepSeconds(0.2);
        seen.coinsAfterSecondEvent = Main::Sington()->coins;

        WinMenu* menu = GameRunCtrl::GetSingle()->ui->winmenu.Get();
        EXPECT_TRUE(StepUntil([&] { return menu->rateOverObj[0]->transform()->localScale().x > 0.99f; }, 5));
        TapAt(game_testing::HudScreenPoint(menu->rateOverObj[0]->transform()));
        // MENU leads through the loading screen to the garage, and its BACK to the title.
        EXPECT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name == "CarSelect"; }, 10));
        EXPECT_TRUE(ClickAndWait("BackButton", "Cover"));
        StepSeconds(1.5);
        if (at) at(Moment::Title);
        Step(2);  // the frame heard of is played
        return seen;
    }
};

TEST_F(WinVideoTest, TheWinPanelsVideoPaysTheShownBonusOnceAndOnlyWhenWatchedToItsEnd) {
    testing_support::FillingAds(0.05, 2);
    RestartWithTimeline(R"({"events": []})");
    Seen seen = Play();
    ASSERT_GT(seen.bonus, 0) << "a first win shows its bonus";
    EXPECT_EQ(seen.coinsAfterEarlyClose, seen.coinsBefore) << "a video closed early pays nothing";
    EXPECT_EQ(seen.coinsAtVideoEnd, seen.coinsBefore) << "paid once the video is closed and the game runs";
    EXPECT_EQ(seen.coinsPaid, seen.coinsBefore + seen.bonus);
    EXPECT_TRUE(seen.offerTaken);
    EXPECT_EQ(seen.coinsAfterSecondEvent, seen.coinsPaid) << "a second reward event pays nothing";
}

// The same play photographed on an offscreen GL context: the video counting down over the win
// panel, the panel after the payout, and the title with the coins and its banner.
TEST_F(WinVideoTest, TheVideoOverTheWinPanelThePayoutAndTheTitlesCoinsAreDrawn) {
    testing_support::FillingAds(0.05, 2);
    RestartWithTimeline(R"({"events": []})");
    std::map<Moment, long> frames;
    Play([&](Moment m) { frames[m] = engine::Time::frameCount() + 1; });
    ASSERT_EQ(frames.size(), 3u);
    const std::pair<Moment, std::string> shots[] = {{Moment::VideoCounting, "ad-video-on-win-panel.png"},
                                                    {Moment::Paid, "ad-coins-paid.png"},
                                                    {Moment::Title, "ad-title-coins-and-banner.png"}};
    std::vector<std::optional<testing_support::PngImage>> images;
    for (const auto& [moment, file] : shots) {
        std::string path = std::string(TEST_BINARY_DIR) + "/" + file;
        std::filesystem::remove(path);
        testing_support::FillingAds(0.05, 2);
        if (!RestartWithScreenshot(path, frames[moment], R"({"events": []})")) GTEST_SKIP() << "no offscreen GL context here";
        long reached = 0;
        Play([&, m = moment](Moment now) {
            if (now == m) reached = engine::Time::frameCount() + 1;
        });
        EXPECT_EQ(reached, frames[moment]) << "the photographed play keeps its frames";
        images.push_back(testing_support::PngImage::Read(path));
        ASSERT_TRUE(images.back()) << path << " was written";
    }
    // The video covers the screen in its own colours; the panel after it is the game's.
    auto video = images[0]->At(640, 600), panel = images[1]->At(640, 600);
    ASSERT_TRUE(video && panel);
    EXPECT_GT(std::abs(video->r - panel->r) + std::abs(video->g - panel->g) + std::abs(video->b - panel->b), 30);
}

}  // namespace
