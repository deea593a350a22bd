#pragma once
// The one entry through which the game, the menus and the test scenes reach advertising and the
// app services: interstitials at named positions, the paid banner, rewarded videos, the
// more-games list and windows, the publisher's and the game's store pages, and the social links.
// Paid ads go through the mediation adapter, house ads and the server's switches through the
// promotion hub. A long-lived singleton made from the template "SDKManager".

#include <functional>
#include <string>

#include "engine/core/core.h"
#include "promotion/net/interstitial_ad_position.h"
#include "promotion/views/promot_banner_show_options.h"
#include "services/banner_show_options.h"
#include "services/sdk_component.h"

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;

using PromotSystem::InterstitialAdPosition;

class SDKManager : public engine::Component {
    ENGINE_COMPONENT(SDKManager)
public:
    enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };
    enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

    static constexpr const char* kBannerKey = "IsBannerOpen";
    static constexpr const char* kInterstitialKey = "IsInterstitialOpen";

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isAdBannerOpen = true;
    bool isAdInterstitialOpen = true;
    engine::Handle<PublisherInfos> publisherInfos;
    engine::Handle<AppInfos> appInfos;
    engine::Handle<engine::GameObject> specialPromotBannerOptionBanenr;
    engine::Handle<SDKComponent> rewardResultMessTarget;
    static inline bool firstInit = true;

    // The random split between the two house ads draws 0 to 99 from here; tests may script it.
    static inline std::function<int()> houseAdRoll;

    static SDKManager* Instance();
    // The facade if one exists, without making one.
    static SDKManager* existing();

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool CheckIfEnableCashAd_Banner() const;
    bool CheckIfEnableCashAd_Interstitial() const;
    bool CheckIfEnableCashAd_RewardVideo() const;
    bool CheckIfEnableMoregameInterstitial() const;

    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;
    bool IsInterstitialAdReady() const;
    bool IsRewardAdReady() const;
    bool IsBannerAdReady() const;
    bool IsBannerAdReady(const BannerShowOptions& options) const;

    void CloseAdBannerAllTheTime();
    void OpenAdBannerAllTheTime();
    void CloseAdInterstitialAllTheTime();
    void OpenAdInterstitialAllTheTime();
    void FreashSDKComponents();

    // Interstitials (sdk_manager_interstitials.cpp).
    static void ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList);
    static void ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList, const std::string& menuAnalyticsName);
    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;
    static void CheckRandomHouseAdType(InterstitialAdsType& targetType, bool isInterstitialHouseAdReadyFlag,
                                       bool isFullScreenInterstitialHouseAdReadyFlag);
    template <typename Sprite, typename Link>
    static bool GetPreLoadInterstitialAdsInfo(Sprite&, Link&) {
        return false;  // no house-ad picture is ever preloaded
    }

    // Banners (sdk_manager_banners.cpp).
    void LoadBannerAd(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    static void CheckPromotBannerState(engine::GameObject* specialitem);
    static bool CheckBannerOptions(MediationBannerPosition position, PromotSystem::PromotBannerType size,
                                   PromotSystem::PromotBannerShowOptions& promotOptions);

    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();

    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    void OpenGameList(MoreGameDialogType dialogType);
    void GoToPublisherPage();
    void OpenTwitter();
    void OpenFacebook();
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    bool IsRatemeDisabled() const;
    void ResetRateme();

private:
    void LogSwitch(const char* operation) const;
};

const char* Name(SDKManager::InterstitialAdsType type);
