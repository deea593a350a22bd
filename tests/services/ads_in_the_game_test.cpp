// The ads as a player meets them in the real scenes: the GamePlay interstitial holds the level
// until its close is clicked, and the win panel's video pays the bonus once, only when watched.

#include "ad_layer_fixture.h"
#include "app/main_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/text_mesh.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "game/results/shown_coins_reward.h"
#include "game/results/win_menu.h"
#include "game/support/hud_input.h"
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
    RestartWithTimeline(R"({"events": [{"frame": 30, "key": "Return", "down": true},
                                       {"frame": 31, "key": "Return", "down": false}]})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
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
}

TEST_F(AdsInTheGameTest, TheWinPanelsVideoPaysTheShownBonusOnceAndOnlyWhenWatchedToItsEnd) {
    testing_support::FillingAds(0.05, 2);
    RestartWithTimeline(R"({"events": []})");
    engine::PlayerPrefs::SetInt("NowLevel", 1);
    engine::PlayerPrefs::SetString("NowCar", "Car1");
    engine::PlayerPrefs::SetInt("Ctrl", 1);
    SDKManager::Instance();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
    ASSERT_TRUE(StepUntil(Playing, 40));

    GameRunCtrl::GetSingle()->GameWin();
    WatchAdButtonWithTwoStates* offer = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            offer = engine::FindObjectOfType<WatchAdButtonWithTwoStates>();
            return offer && offer->transform()->localScale().x > 0.99f && MediationSdk::shownPanel() == ShownPanel::None;
        },
        20))
        << "the offer came up after the stamp, the GameComplete interstitial closed";
    auto* reward = offer->GetComponent<ShownCoinsReward>();
    ASSERT_TRUE(reward && reward->TargetText);
    int bonus = ShownCoinsReward::ShownNumber(reward->TargetText->text());
    ASSERT_GT(bonus, 0) << "a first win shows its bonus";
    int coins = Main::Sington()->coins;
    engine::Transform* watchButton = offer->availableObject->transform();
    ASSERT_TRUE(StepUntil([&] { return offer->adStateFlag; }, 2));

    // Closed early: nothing.
    TapAt(game_testing::HudScreenPoint(watchButton));
    ASSERT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::RewardedVideo; }, 1, false));
    StepSeconds(1);
    TapAt(CloseButtonOnScreen());
    StepSeconds(0.5);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
    EXPECT_EQ(Main::Sington()->coins, coins);

    // Watched to the end: the bonus once.
    ASSERT_TRUE(StepUntil([&] { return offer->adStateFlag; }, 2)) << "a new video loaded";
    TapAt(game_testing::HudScreenPoint(watchButton));
    ASSERT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::RewardedVideo; }, 1, false));
    StepSeconds(2.5);
    EXPECT_EQ(Main::Sington()->coins, coins) << "paid only once the video is closed and the game runs";
    TapAt(CloseButtonOnScreen());
    StepSeconds(0.5);
    EXPECT_EQ(Main::Sington()->coins, coins + bonus);
    EXPECT_FALSE(offer->availableObject->activeSelf()) << "the offer is taken";

    // A second reward event pays nothing.
    sdk::ads::MediationEventsDispatcher::Events().rewardedVideoAdRewarded.Invoke({"Coins", 1, "again"});
    StepSeconds(0.2);
    EXPECT_EQ(Main::Sington()->coins, coins + bonus);
}

}  // namespace
