#pragma once
// The paid-ads test panel: each button drives one operation of the ad facade or the mediation
// adapter, three toggles edit the adapter's and the facade's switches, and the adapter's log is
// echoed to an on-screen console.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/toggle.h"
#include "services/mediation_ads_managers.h"
#include "services/sdk_component.h"
#include "ui/scrollable_text.h"

class AdsTestDemo : public SDKComponent {
    ENGINE_COMPONENT(AdsTestDemo)
public:
    engine::Handle<ScrollableText> console;
    engine::Handle<MediationAdsManagers> manager;
    engine::Handle<engine::Toggle> mediationDebugLog;
    engine::Handle<engine::Toggle> autoRefetch;
    engine::Handle<engine::Toggle> showHouseadWhileNoAds;

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleMediationDebug(bool flag);
    void ValidateIntegration();
    void FetchAds();
    void ShowBannerAd();
    void DisplayBanenrWithoutLoad();
    void LoadBannerAd(bool hide);
    void LoadBannerAd() { LoadBannerAd(false); }
    void HideBannerAd();
    void DestoryBanner();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override;
    void Append(const std::string& text);

    void Start() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void BindToggle(engine::Toggle* toggle, bool shown, void (AdsTestDemo::*handler)(bool));
    bool listening_ = false;
};
