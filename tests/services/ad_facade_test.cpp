// The facade's switches, its rewarded-video routing, more games and the rate page, also when its
// templates are missing.

#include <filesystem>

#include "ad_layer_fixture.h"
#include "engine/core/paths.h"
#include "engine/scene/resources.h"
#include "services/app_infos.h"
#include "services/app_version_action.h"
#include "services/banner_toggler.h"
#include "services/interstitial_ad_state_button.h"
#include "services/publisher_infos.h"
#include "services/sdk_banner_ad_component.h"
#include "services/watch_ad_button_with_two_states.h"

using sdk::ads::MediationSdk;

namespace {

// Stands in for a screen that asks for a rewarded video. It counts its payouts, so a test can see
// both which requester was paid and that it was paid only once.
class Requester : public SDKComponent {
    ENGINE_COMPONENT(Requester)
public:
    int rewards = 0;
    void OnRewardAdCompleted() override { ++rewards; }
};
ENGINE_REGISTER_COMPONENT(Requester, "Requester", SDKComponent)

class AdFacadeTest : public ads_testing::AdLayerFixture {};

TEST_F(AdFacadeTest, AFreshInstallHasBothSwitchesOnAndTheyAreStoredWhenChanged) {
    SDKManager* facade = MakeFacade(false);
    EXPECT_TRUE(facade->isAdBannerOpen);
    EXPECT_TRUE(facade->isAdInterstitialOpen);
    // Reading the defaults must not store them: on a fresh install the key is still absent
    // although the switch reads as on.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SDKManager::kBannerKey));
    facade->CloseAdBannerAllTheTime();
    // The fallback here is 1, so a result of 0 can only come from a stored value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SDKManager::kBannerKey, 1), 0);
    EXPECT_FALSE(facade->isAdBannerOpen);
}

TEST_F(AdFacadeTest, ASecondFacadeDestroysItselfAndTheFirstStays) {
    SDKManager* facade = MakeFacade(false);
    auto* later = engine::GameObject::Create("LaterScene");
    later->AddComponent<SDKManager>();
    // The frame gives the second facade time to remove itself before the objects are counted. The
    // adapter is counted too, since a second facade must not leave another one behind.
    Step(1);
    EXPECT_EQ(SDKManager::Instance(), facade);
    EXPECT_EQ(engine::FindObjectsOfType<SDKManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<MediationAdsManagers>().size(), 1u);
}

TEST_F(AdFacadeTest, TwoRequestsBeforeAPayoutPayTheSecondAndAnOffServerSwitchIgnoresRequests) {
    RestartWithTimeline(R"({"events": []})");
    SDKManager* facade = MakeFacade(true);
    // Two separate requesters, so that a payout which reached the wrong one would show in the
    // counts.
    auto* first = engine::GameObject::Create("First")->AddComponent<Requester>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Requester>();
    ASSERT_TRUE(facade->IsRewardAdReady());
    facade->WatchRewardAd(first);
    // Two frames are too short for the video to earn its reward, so closing it pays nobody. The
    // first requester is still the target until the next request replaces it.
    Step(2);
    TapAt(CloseButtonOnScreen());  // closed early: no payout
    StepSeconds(0.3);
    ASSERT_TRUE(facade->IsRewardAdReady()) << "the next video loaded";
    facade->WatchRewardAd(second);
    // This time the video runs long enough before it is closed, and the payout goes to the latest
    // requester: second gets 1, first stays at 0.
    StepSeconds(2.2);
    TapAt(CloseButtonOnScreen());
    StepSeconds(0.2);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);

    // The server's switch alone makes the video count as not ready, whatever the adapter has
    // loaded.
    Hub()->promotFlag.enable_cash_ad_rewardedvideo = "off";
    EXPECT_FALSE(facade->IsRewardAdReady());
    engine::LogCapture log;
    facade->WatchRewardAd(first);
    EXPECT_TRUE(log.Contains("ignore WatchRewardAd action while reward ad didn't ready yet."));
    // An ignored request must not replace the target either: it is still second, although first
    // asked last.
    EXPECT_EQ(facade->rewardResultMessTarget.Get(), second);
    EXPECT_EQ(MediationSdk::shownPanel(), sdk::ads::ShownPanel::None);
}

TEST_F(AdFacadeTest, APayoutForARequesterThatIsGoneIsLogged) {
    SDKManager* facade = MakeFacade(true);
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<Requester>();
    facade->WatchRewardAd(gone);
    // Destroyed at once and not at the end of the frame, so the requester is already gone when the
    // payout comes.
    engine::DestroyImmediate(gone->gameObject());
    engine::LogCapture log;
    // The payout is called directly, without playing a video; the facade has to find its target
    // gone and log this instead of calling into it.
    MediationAdsManagers::Instance()->CompleteRewardVideo();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Null Error rewardResultMessTarget"));
}

TEST_F(AdFacadeTest, MoreGamesCountTheKeywordAndFallBackToThePublisherPage) {
    SDKManager* facade = MakeFacade(false);
    StepSeconds(11, 0.25);
    // Two openings, but only the second has a keyword, so exactly one tap is counted under it.
    facade->OpenMoreGames(false, SDKManager::MoreGameDialogType::SplashMoreGameList, "");
    facade->OpenMoreGames(true, SDKManager::MoreGameDialogType::TapSperatorMoreGame, "title more");
    EXPECT_EQ(Counted("title more tap times {0}"), 1);
    Hub()->SetEnablePromot(true);
    // Three games with default contents are enough for the facade to open its own page; what they
    // hold doesn't matter here.
    Hub()->promotGames.resize(3);
    facade->OpenMoreGames(false, SDKManager::MoreGameDialogType::TapSperatorMoreGame, "");
    ASSERT_TRUE(Hub()->InShowingPromotMoregames());
    // The page is hidden first, so that the check at the end would notice if the next call opened
    // it again.
    PromotSystem::PromotItem::Hide(Hub()->currentPromotMoregames);
    facade->OpenMoreGames(true, SDKManager::MoreGameDialogType::TapSperatorMoreGame, "");
    EXPECT_FALSE(Hub()->InShowingPromotMoregames()) << "the publisher page even with games known";
}

TEST_F(AdFacadeTest, TheRatePageMarksRateMeDoneWhicheverLinkItOpens) {
    SDKManager* facade = MakeFacade(false);
    facade->ShowGameRatePage();
    EXPECT_TRUE(facade->IsRatemeDisabled());
    EXPECT_EQ(facade->GetGameMarketUrl(), "market://details?id=com.lumisk.policechase");
    // Clears the mark left by the first visit, so the second check shows that the page opened
    // through the server's link sets it too.
    facade->ResetRateme();
    // A link from the server goes before the store link built from the package name.
    Hub()->promotFlag.game_url = "https://example.org/game";
    facade->ShowGameRatePage();
    EXPECT_TRUE(facade->IsRatemeDisabled());
    EXPECT_EQ(facade->GetGameMarketUrl(), "https://example.org/game");
}

TEST_F(AdFacadeTest, PublisherPagesAreBuiltFromTheTemplatesValues) {
    // The fields are filled one after another and none is cleared, so each step shows which one
    // wins: the id goes before the name, and the detail address before both.
    PublisherInfos p;
    p.AndroidPublisherName = "Maker";
    EXPECT_EQ(p.PublisherPageUrl(), "market://search?q=pub:Maker");
    p.AndroidPublisherID = "123";
    EXPECT_EQ(p.PublisherPageUrl(), "https://play.google.com/store/apps/dev?id=123");
    p.publisherMarkDetailUrl = "https://example.org/maker";
    EXPECT_EQ(p.PublisherPageUrl(), "https://example.org/maker");
}

// Templates missing: a bare facade whose empty infos still keep the rate-me key; no adapter, so
// no paid ad is ever ready, and nothing breaks.
TEST_F(AdFacadeTest, WithoutItsTemplatesTheFacadeWorksBareAndPaidAdsAreNeverReady) {
    // An asset folder with the project file and an empty resources folder: the engine can start
    // from it, but finds no template.
    std::filesystem::path assets = std::filesystem::path(dataDir) / "assets";
    std::filesystem::create_directories(assets / "resources");
    std::filesystem::copy(std::filesystem::path(PROJECT_SOURCE_ASSETS) / "project.json", assets / "project.json");
    engine::Paths::SetAssetsDir(assets.string());
    // Templates loaded earlier would otherwise still be found in the cache, and the new folder
    // would make no difference.
    engine::Resources::ClearCache();
    engine::LogCapture log;
    SDKManager* facade = SDKManager::Instance();
    ASSERT_NE(facade, nullptr);
    ASSERT_TRUE(facade->appInfos && facade->publisherInfos);
    EXPECT_EQ(MediationAdsManagers::existing(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template \"MediationAdsManagers\""));
    StepSeconds(0.5);
    EXPECT_FALSE(facade->IsInterstitialAdReady());
    EXPECT_FALSE(facade->IsRewardAdReady());
    EXPECT_FALSE(facade->IsBannerAdReady());
    // These calls have no result to compare; the point is that they return although there is no
    // adapter to pass them on to.
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition::GamePlay, false);
    facade->ShowBannerAd(BannerShowOptions());
    SDKManager::LockBanner(facade->gameObject());
    EXPECT_TRUE(log.Contains("LockBanner without an adapter"));
    facade->ShowGameRatePage();
    // The mark is stored even though the facade's infos are empty, so the player isn't asked
    // again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ratemeDisabled", 0), 1);
    facade->OpenTwitter();
    EXPECT_TRUE(log.Contains("no Twitter link is set"));
    // The asset folder is a static setting, so the tests that follow in this process need the real
    // one back.
    engine::Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
}

TEST_F(AdFacadeTest, BannerTogglersAndDestroyToCloseLeaveTheBannerAsTheirScreensNeed) {
    MakeFacade(true);
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<SDKBannerAdComponent>();
    banner->destroyToClose = true;
    StepSeconds(0.2);
    ASSERT_TRUE(MediationSdk::bannerOnScreen());

    auto* shop = engine::GameObject::Create("Shop");
    // The object is switched off while the component is added and its flags are set, so the
    // toggler first becomes active with both flags in place.
    shop->SetActive(false);
    auto* toggler = shop->AddComponent<BannerToggler>();
    toggler->autoLockBanner = toggler->autoUnLockBanner = true;
    shop->SetActive(true);
    EXPECT_FALSE(MediationSdk::bannerOnScreen());
    // Closing the shop releases its lock. The banner comes back without a new request, because the
    // lock hides it but doesn't withdraw the wish to show it.
    shop->SetActive(false);
    EXPECT_TRUE(MediationSdk::bannerOnScreen()) << "the banner is still wanted";

    // Here the wish itself ends: with destroyToClose set, switching off the component gives up the
    // banner. The checks below tell the three states apart: not on screen, ready again, and not
    // wanted.
    banner->gameObject()->SetActive(false);  // destroyed, and a fresh one loaded hidden
    StepSeconds(0.2);
    EXPECT_FALSE(MediationSdk::bannerOnScreen());
    EXPECT_TRUE(MediationAdsManagers::IsBannerAdReady(banner->ShowOption));
    EXPECT_FALSE(MediationAdsManagers::IsWantShowShowBanner());
}

TEST_F(AdFacadeTest, RewardAndInterstitialButtonsFollowReadinessAndCountTheirTaps) {
    MakeFacade(false);
    auto* go = engine::GameObject::Create("Video");
    auto* button = go->AddComponent<WatchAdButtonWithTwoStates>();
    button->analyticsKeyWord = "Shop";
    button->availableObject = engine::GameObject::Create("Ready");
    button->noAvailableObject = engine::GameObject::Create("None");
    int noVideo = 0;
    button->onNoAvailable.AddListener([&] { ++noVideo; });
    auto* state = engine::GameObject::Create("State")->AddComponent<InterstitialAdStateButton>();
    state->availableStateItems.emplace_back(engine::GameObject::Create("ShowAd"));
    Hub()->SetEnablePromot(true);
    // Only one kind of house interstitial is made ready and no video, so the two buttons have to
    // show opposite states.
    SetHouseReady(Hub()->promotFullScreenInterstitialGames, Hub()->promotFullScreenInterstitialResourceReadyGames, true);
    Step(2);
    button->CheckAdState(true);
    EXPECT_FALSE(button->availableObject->activeSelf());
    EXPECT_TRUE(button->noAvailableObject->activeSelf());
    EXPECT_TRUE(state->availableStateItems[0]->activeSelf()) << "any kind ready counts";
    // A tap without a video runs the onNoAvailable calls, and it is still counted, under a key
    // that starts with the button's analyticsKeyWord.
    button->OnClickWatchVideo();
    EXPECT_EQ(noVideo, 1);
    EXPECT_EQ(Counted("Shop_tap times {0}"), 1);
}

TEST_F(AdFacadeTest, AVersionActionRunsOnceEvenWhenItFails) {
    engine::LogCapture log;
    int runs = 0;
    // The counter goes up before the throw, so it counts attempts and not successes.
    std::vector<AppVersionAction::VersionAction> list{{"1.0", "1", [&] {
                                                            ++runs;
                                                            throw std::runtime_error("broken");
                                                        }}};
    AppVersionAction::VersionAction::CheckAndInvoke(list);
    // The first call logs the exception and marks the version as done all the same. This one finds
    // the mark, so runs stays at 1 and the second message is logged.
    AppVersionAction::VersionAction::CheckAndInvoke(list);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VersionAction (1.0:1) exception Invoke Addition Action : broken"));
    EXPECT_TRUE(log.Contains("VersionAction (1.0:1) Has Been Invoke Addition Action"));
}

}  // namespace
