// The mediation adapter's banner state and reloads, the banner control's holder, and the capped
// rewarded button's wait.

#include "ad_layer_fixture.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/sdk_banner_ad_component.h"
#include "services/watch_ad_get_reward.h"

using sdk::ads::MediationSdk;

namespace {

// Each test calls MakeFacade before it asks for the adapter: that call chooses whether the network
// fills, creates the facade and steps 0.2 s. With filling on, a load takes a few frames, so the
// later StepSeconds(0.2) calls are what let a load started inside a test finish before its result
// is checked.
class AdapterTest : public ads_testing::AdLayerFixture {};

TEST_F(AdapterTest, ABannerReloadedWithNewOptionsIsNotReadyUntilTheNewOneLoads) {
    MakeFacade(true);
    MediationAdsManagers* adapter = MediationAdsManagers::Instance();
    BannerShowOptions top, bottom(MediationBannerPosition::BOTTOM, PromotSystem::PromotBannerType::Banner);
    adapter->ShowBannerAd(top);
    StepSeconds(0.2);
    ASSERT_TRUE(MediationAdsManagers::IsBannerAdReady(top));
    EXPECT_TRUE(MediationSdk::bannerOnScreen());
    adapter->ShowBannerAd(bottom);
    // No frame runs between the second ShowBannerAd and these two checks, so they see the state
    // the call itself leaves: the ready banner is dropped at once, not when its replacement
    // arrives.
    EXPECT_FALSE(MediationAdsManagers::IsBannerAdReady(bottom)) << "the old banner was destroyed";
    EXPECT_FALSE(MediationAdsManagers::bannerLoaded);
    StepSeconds(0.2);
    EXPECT_TRUE(MediationAdsManagers::IsBannerAdReady(bottom));
    EXPECT_EQ(MediationSdk::bannerPosition(), sdk::ads::BannerPosition::Bottom);
}

TEST_F(AdapterTest, FailedLoadsRetryLaterEachTimeAndNeverInsideTheCall) {
    MakeFacade(false);  // nothing fills: every interstitial load fails
    MediationAdsManagers* adapter = MediationAdsManagers::Instance();
    std::vector<double> waits;
    double last = -1;
    // Up to 140 simulated seconds. The first six waits add up to 122 s, so there is room for the
    // seventh to be scheduled, though only six are required.
    for (int i = 0; i < 60 * 140 && waits.size() < 7; ++i) {
        Step(1, 1.0 / 60);
        double at = adapter->interstitialReloadAt();
        // A negative time is skipped, and an unchanged one belongs to a retry already recorded, so
        // each scheduled retry is measured once, on the first frame that shows it. That frame can
        // come slightly after the scheduling, hence the 0.05 s tolerance below.
        if (at >= 0 && at != last) {
            waits.push_back(at - engine::Time::realtimeSinceStartup());
            last = at;
        }
    }
    ASSERT_GE(waits.size(), 6u);
    // The wait doubles from 2 s and is capped: the sixth is 60, not 64.
    const double expected[] = {2, 4, 8, 16, 32, 60};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(waits[i], expected[i], 0.05) << "retry " << i;
}

TEST_F(AdapterTest, LocksHideTheBannerAndADestroyedLockDoesNotKeepItAway) {
    MakeFacade(true);
    MediationAdsManagers* adapter = MediationAdsManagers::Instance();
    adapter->ShowBannerAd(BannerShowOptions());
    StepSeconds(0.2);
    auto* gone = engine::GameObject::Create("Gone");
    auto* screen = engine::GameObject::Create("Screen");
    SDKManager::LockBanner(gone);
    SDKManager::LockBanner(screen);
    SDKManager::LockBanner(screen);
    // Three calls leave two entries, because locking twice with the same object counts once. One
    // UnLockBanner(screen) therefore releases it fully.
    EXPECT_EQ(adapter->lockBannerItems.size(), 2u);
    EXPECT_FALSE(MediationSdk::bannerOnScreen());
    // The object goes without ever unlocking, so its entry must stop counting by itself; otherwise
    // the banner would stay hidden after the last living holder lets go.
    engine::DestroyImmediate(gone);
    SDKManager::UnLockBanner(screen);
    EXPECT_TRUE(MediationSdk::bannerOnScreen()) << "only a destroyed lock was left";
}

TEST_F(AdapterTest, AHiddenBannerReloadsHiddenAndOneLoadedUnderALockIsHiddenAtOnce) {
    MakeFacade(true);
    MediationAdsManagers* adapter = MediationAdsManagers::Instance();
    adapter->DestroyBannerAd();
    ASSERT_FALSE(MediationAdsManagers::bannerLoaded);
    // FetchBannerAd loads without asking for the banner to be shown, so it becomes ready while the
    // wish to show it stays false.
    adapter->FetchBannerAd();
    StepSeconds(0.2);
    EXPECT_TRUE(MediationAdsManagers::IsBannerAdReady());
    EXPECT_FALSE(MediationAdsManagers::IsWantShowShowBanner());
    EXPECT_FALSE(MediationSdk::bannerOnScreen()) << "reloaded and left hidden";

    auto* screen = engine::GameObject::Create("Screen");
    SDKManager::LockBanner(screen);
    adapter->ShowBannerAd(BannerShowOptions(MediationBannerPosition::BOTTOM, PromotSystem::PromotBannerType::Banner));
    StepSeconds(0.2);
    EXPECT_TRUE(MediationAdsManagers::bannerLoaded);
    EXPECT_FALSE(MediationSdk::bannerOnScreen()) << "loaded under a lock: hidden";
    // The wish is withdrawn while the lock is still held. In the opposite order, releasing the
    // last lock would bring the banner back, as the test above shows.
    adapter->HideBannerAd();
    SDKManager::UnLockBanner(screen);
    EXPECT_FALSE(MediationSdk::bannerOnScreen()) << "not wanted: it stays hidden";
}

TEST_F(AdapterTest, OnlyTheLastRewardCallbackIsCalledAndOnlyOnce) {
    MakeFacade(true);
    MediationAdsManagers* adapter = MediationAdsManagers::Instance();
    int first = 0, second = 0;
    adapter->ShowRewardAd([&] { ++first; });
    adapter->ShowRewardAd([&] { ++second; });
    // Completion is signalled directly, with no video played. The first call uses up the second
    // callback, which had replaced the first, and the repeated call finds nothing to pay.
    adapter->CompleteRewardVideo();
    adapter->CompleteRewardVideo();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdapterTest, ASecondForcedPromotionBannerReleasesTheFirstHoldersLock) {
    MakeFacade(true);
    SDKManager* facade = SDKManager::Instance();
    auto* a = engine::GameObject::Create("A")->AddComponent<SDKBannerAdComponent>();
    auto* b = engine::GameObject::Create("B")->AddComponent<SDKBannerAdComponent>();
    a->promotBannerOption = b->promotBannerOption = SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner;
    facade->AddSpecialPromotBannerOptionComponent(a);
    facade->AddSpecialPromotBannerOptionComponent(b);
    MediationAdsManagers* adapter = MediationAdsManagers::Instance();
    // One entry, held by b's object, shows that a's lock was released when b took over, not merely
    // outnumbered.
    ASSERT_EQ(adapter->lockBannerItems.size(), 1u);
    EXPECT_EQ(adapter->lockBannerItems[0].Get(), b->gameObject());
    EXPECT_EQ(facade->specialPromotBannerOptionBanenr.Get(), b->gameObject());
}

TEST_F(AdapterTest, PaidBannersSwitchedOffByTheServerGiveWayToThePromotionBannerAtTheMirroredEdge) {
    MakeFacade(true);
    Hub()->SetEnablePromot(true);
    // SetHouseReady clears the picture types of the two interstitial kinds only, so the banner's
    // list is emptied here to let a game without pictures count as ready.
    Hub()->promotBannerResourceTypes.clear();
    SetHouseReady(Hub()->promotGames, Hub()->promotBannerResourceReadyGames, true);
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<SDKBannerAdComponent>();
    banner->ShowOption = BannerShowOptions(MediationBannerPosition::BOTTOM, PromotSystem::PromotBannerType::Banner);
    StepSeconds(0.3);
    EXPECT_TRUE(MediationSdk::bannerOnScreen());
    // Only the flag changes; the component has to notice it while frames run, switch its own
    // option and hide the paid banner.
    Hub()->promotFlag.enable_cash_ad_banner = "off";
    StepSeconds(0.3);
    EXPECT_EQ(banner->promotBannerOption, SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner);
    EXPECT_FALSE(MediationSdk::bannerOnScreen());
    EXPECT_TRUE(PromotSystem::PromotSystemManagers::IsInShowingBanner());
    EXPECT_EQ(PromotSystem::PromotSystemManagers::preBannerShowOptions.Position, PromotSystem::PromotBannerPosition::Botton);
    ASSERT_TRUE(Hub()->IsInDisplaying(Hub()->currentPromotBannerItem));
    EXPECT_EQ(Hub()->currentPromotBannerItem->nowPosition, PromotSystem::PromotBannerPosition::Botton);
}

class CappedRewardTest : public ads_testing::AdLayerFixture {
protected:
    // The keyWord prefixes the stored keys, such as DailyCanWatch and DailyLastReTime, so a second
    // Make() in one test reads the state the first one left. The text field stays unset unless a
    // test fills it.
    WatchAdGetReward* Make() {
        auto* go = engine::GameObject::Create("Reward");
        auto* r = go->AddComponent<WatchAdGetReward>();
        r->keyWord = "Daily";
        r->watchAdButton = engine::GameObject::Create("Watch")->AddComponent<engine::Button>();
        r->waitAdButton = engine::GameObject::Create("Wait")->AddComponent<engine::Button>();
        r->noAdButton = engine::GameObject::Create("None")->AddComponent<engine::Button>();
        return r;
    }
    void TearDown() override {
        // The wall clock is static, so a time set here would otherwise outlive the test.
        engine::WallClock::Clear();
        AdLayerFixture::TearDown();
    }
};

TEST_F(CappedRewardTest, ThreePayoutsStartAWaitThatEndsOnTimeAndAClockTurnedBackEndsIt) {
    engine::WallClock::Set({2026, 100, 3600});
    MakeFacade(true);
    WatchAdGetReward* r = Make();
    int paid = 0;
    r->OnReward.AddListener([&] { ++paid; });
    Step(2);
    // Six calls make three payouts: the second call of each pair falls within the guard, and 0.6 s
    // is long enough for the guard to pass before the next pair.
    for (int i = 0; i < 3; ++i) {
        r->OnRewardAdCompleted();
        r->OnRewardAdCompleted();  // within the guard: nothing
        StepSeconds(0.6);
    }
    EXPECT_EQ(paid, 3);
    EXPECT_TRUE(r->wait);
    // The defaults here and on the next line differ from the expected 0, so a key that was never
    // written fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DailyCanWatch", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DailyCanWatchTimes", -1), 0);
    EXPECT_TRUE(r->waitAdButton->gameObject()->activeSelf());

    // The two advances bracket the 600 s wait: still waiting at 599 s, over at 601 s.
    engine::WallClock::Advance(599);
    Step(1);
    EXPECT_TRUE(r->wait);
    engine::WallClock::Advance(2);
    Step(1);
    EXPECT_FALSE(r->wait);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DailyCanWatch", 0), 1);

    // A wait whose end lies more than a whole wait ahead (the clock went back, or a new year).
    engine::PlayerPrefs::SetInt("DailyCanWatch", 0);
    // An end 5000 s ahead cannot come from a 600 s wait, so it is treated as over instead of
    // keeping the button locked for all that time.
    engine::PlayerPrefs::SetString("DailyLastReTime", WatchAdGetReward::WriteTime(WatchAdGetReward::YearClock() + 5000));
    WatchAdGetReward* again = Make();
    Step(2);
    EXPECT_FALSE(again->wait);
}

TEST_F(CappedRewardTest, TheWaitShowsTheNextWholeMinute) {
    engine::WallClock::Set({2026, 10, 1000});
    MakeFacade(false);
    WatchAdGetReward* r = Make();
    r->text = engine::GameObject::Create("Minutes")->AddComponent<engine::Text>();
    // With one view allowed, a single payout starts the wait.
    r->watchTimes = 1;
    Step(1);
    r->OnRewardAdCompleted();
    // The advances add up and the minutes round up: after 539 s, 61 s are left and show 2; one
    // second later exactly 60 s show 1; with 0.5 s left it still shows 1, not 0.
    for (auto [advance, shown] : {std::pair{600.0 - 61, "2"}, {1.0, "1"}, {59.5, "1"}}) {
        engine::WallClock::Advance(advance);
        Step(1);
        EXPECT_EQ(r->text->text(), shown) << "after " << advance << " s more";
    }
}

TEST_F(CappedRewardTest, StoredEndsReadWithEitherDecimalMarkAndABadOneHasEnded) {
    double t = 0;
    EXPECT_TRUE(WatchAdGetReward::ReadTime("8643600.25", &t));
    EXPECT_DOUBLE_EQ(t, 8643600.25);
    EXPECT_TRUE(WatchAdGetReward::ReadTime("8643600,5", &t));
    EXPECT_DOUBLE_EQ(t, 8643600.5);
    // The whole string must be a number that fits a double: 1e999 overflows and 12x has a trailing
    // letter, so both are refused.
    for (const char* bad : {"", "soon", "1e999", "12x"}) EXPECT_FALSE(WatchAdGetReward::ReadTime(bad, &t)) << bad;
    EXPECT_EQ(WatchAdGetReward::WriteTime(1.5), "1.5");

    MakeFacade(false);
    engine::PlayerPrefs::SetInt("DailyCanWatch", 0);
    // An unreadable end must open the button again, since a wait with no usable end could never
    // run out. The stored flag is set back to 1 as well.
    engine::PlayerPrefs::SetString("DailyLastReTime", "soon");
    WatchAdGetReward* r = Make();
    Step(2);
    EXPECT_FALSE(r->wait);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DailyCanWatch", 0), 1);
}

}  // namespace
