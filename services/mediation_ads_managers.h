#pragma once
// The game's adapter over the ad mediation network: starts it, keeps one interstitial loaded,
// owns the paid banner's state (wanted on screen, loaded, last options) and the objects that lock
// it, reloads after failures, and turns the network's reward into one call of the requester's
// callback. A long-lived singleton made from the template "MediationAdsManagers".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "sdk/ads/mediation_events_dispatcher.h"
#include "services/banner_show_options.h"

class MediationAdsManagers : public engine::Component {
    ENGINE_COMPONENT(MediationAdsManagers)
public:
    // Reloads after a failed load wait this long, doubling up to the longest.
    static constexpr double kFirstRetrySeconds = 2;
    static constexpr double kLongestRetrySeconds = 60;

    std::string mediationEventsPrefab;  // the template of the network's event dispatcher
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::vector<engine::Handle<engine::GameObject>> lockBannerItems;
    static inline bool isBannerWantShowNow = false;
    static inline bool bannerLoaded = false;
    static inline BannerShowOptions preBannerShowOptions;
    static inline bool firstInit = true;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    std::function<void(const std::string&)> additionLogInfo;

    // The adapter, found or made from its template; null (logged) when there is no template.
    static MediationAdsManagers* Instance();
    // The adapter if one exists, without making one.
    static MediationAdsManagers* existing();

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void InitMediation();
    void FetchIntrstitialAd();
    void ShowInterstitialAds();
    static bool IsInterstitialAdReady();
    void ShowInterstitialHouseAd();

    void FetchBannerAd();
    void LoadBanner(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    static bool CheckIsLockBanner();
    static bool HasLockByItems() { return CheckIsLockBanner(); }
    static bool CheckIsOnlyLockBySpecialItem(engine::GameObject* item);
    static bool IsWaitingBySpecialItem(engine::GameObject* item);
    static bool IsBannerAdReady(const BannerShowOptions& options);
    static bool IsBannerAdReady() { return IsBannerAdReady(preBannerShowOptions); }
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static bool IsWantShowShowBanner() { return isBannerWantShowNow; }
    static MediationBannerPosition preBannerPosition() { return preBannerShowOptions.Position; }
    static PromotSystem::PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }
    static bool CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(BannerShowOptions& target, const BannerShowOptions& source) {
        target.Position = source.Position;
        target.Size = source.Size;
    }
    static std::string GetOptionsInfo(const BannerShowOptions& options);

    void ShowRewardAd(std::function<void()> callback);
    static bool IsRewardAdReady();
    void CompleteRewardVideo();

    void FetchAds();
    void validateIntegration();
    void Append(const std::string& text);

    // When the next reload is due, in real time since start (negative: none).
    double interstitialReloadAt() const { return interstitialReloadAt_; }
    double bannerReloadAt() const { return bannerReloadAt_; }

private:
    void Register();
    void ScheduleInterstitialReload(bool afterFailure);
    void ScheduleBannerReload();
    static void PurgeLocks();

    double interstitialReloadAt_ = -1, bannerReloadAt_ = -1;
    double interstitialRetry_ = kFirstRetrySeconds, bannerRetry_ = kFirstRetrySeconds;
};
