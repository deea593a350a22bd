#pragma once
// The promotion hub as the ad layer meets it. The promotion client is not built yet, so the hub
// answers as it does before any server reply: promotion off, paid ads on, no house ad, banner or
// game list ready. Tests set the switches and readiness by hand.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "promotion/net/interstitial_ad_position.h"
#include "promotion/net/promot_flag.h"
#include "promotion/views/promot_banner_show_options.h"

namespace PromotSystem {

class PromotSystemManagers : public engine::Component {
    ENGINE_COMPONENT(PromotSystemManagers)
public:
    // Found in the scene, or made as a new object of that name that survives scene loads.
    static PromotSystemManagers* Instance();
    static PromotSystemManagers* existing();

    PromotResponseBodyPromotFlag promotFlag;
    // The store platform links and install checks are made for; resolved on first use.
    PromotPlatformType platform = PromotPlatformType::Unknown;
    static inline PromotBannerShowOptions preBannerShowOptions;
    static inline bool isBannerWantShowNow = false;

    // What a promotion client would know: readiness of each kind and the promoted games.
    bool interstitialReady = false;
    bool fullScreenInterstitialReady = false;
    bool bannerReady = false;
    int promotGamesCount = 0;

    // What was shown, for the developer tools and tests.
    int interstitialsShown = 0;
    int fullScreenInterstitialsShown = 0;
    int moreGamesWindowsOpened = 0;
    std::string locationZone, language;

    void Init(const std::string& locationZoneName, const std::string& deviceLanguage);

    bool enablePromot() const { return promotFlag.enable_promote_other; }
    void SetEnablePromot(bool on) { promotFlag.enable_promote_other = on; }
    bool enableCashAd_Banner() const;
    bool enableCashAd_Interstitial() const;
    bool enableCashAd_RewardVideo() const;
    bool enableMoreGameInsterstitial() const;
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    bool hasLoadPromotGameList() const { return enablePromot() && promotGamesCount > 0; }

    bool IsPromotInterstitialReady() const { return enablePromot() && interstitialReady; }
    bool IsPromotFullScreenInterstitialReady() const { return enablePromot() && fullScreenInterstitialReady; }
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    // What the display units show now; set by tests until the units exist.
    bool showingMoreGamesWindow = false;
    bool showingInterstitialUnit = false;
    bool InShowingPromotMoregames() const { return showingMoreGamesWindow; }
    bool InShowingInterstitalTypePromotItem() const { return showingInterstitialUnit; }

    bool OpenPromotMoreGames(bool isPublisher);
    bool OpenGameMarketPage();

    bool IsPromotBannerReady() const { return enablePromot() && bannerReady; }
    static bool IsInShowingBanner();
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void HideBannerAd();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace PromotSystem
