/*
 * Passes scene calls on to one of two objects: the mediation adapter held in `manager`, or the ad
 * facade, which is looked up again through SDKManager::Instance() on each call. A call does
 * nothing when its target is absent. Start fills in the adapter, shows the current switch values
 * on the toggles and installs a log callback on the adapter, which OnDisable takes away again.
 * Append is the common end of the adapter's log text and of the reward notice.
 */
#include "tools/ad_panels/ads_test_demo.h"

#include "engine/core/scene_event.h"
#include "sdk/ads/mediation_sdk.h"
#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(AdsTestDemo, "AdsTestDemo", SDKComponent, ENGINE_METHOD(AdsTestDemo, ValidateIntegration),
                          ENGINE_METHOD(AdsTestDemo, FetchAds), ENGINE_METHOD(AdsTestDemo, ShowBannerAd),
                          ENGINE_METHOD(AdsTestDemo, DisplayBanenrWithoutLoad), ENGINE_METHOD(AdsTestDemo, LoadBannerAd),
                          ENGINE_METHOD(AdsTestDemo, HideBannerAd), ENGINE_METHOD(AdsTestDemo, DestoryBanner),
                          ENGINE_METHOD(AdsTestDemo, ShowInterstitialAd), ENGINE_METHOD(AdsTestDemo, ShowInterstitialHouseAd),
                          ENGINE_METHOD(AdsTestDemo, ShowRewardVideo))
ENGINE_SCENE_CALL(AdsTestDemo, LoadBannerAd, bool)
ENGINE_SCENE_CALL(AdsTestDemo, ToggleAutoFetch, bool)
ENGINE_SCENE_CALL(AdsTestDemo, ToggleShowHouseAdsWhileNoInterstitialAd, bool)
ENGINE_SCENE_CALL(AdsTestDemo, ToggleMediationDebug, bool)

void AdsTestDemo::VisitFields(engine::FieldVisitor& v) {
    v.Field("console", console);
    v.Field("manager", manager);
    v.Field("mediationDebugLog", mediationDebugLog);
    v.Field("autoRefetch", autoRefetch);
    v.Field("showHouseadWhileNoAds", showHouseadWhileNoAds);
}

// Writes the shown value without notifying before the handler is added, so displaying the current
// state is not mistaken for a user's change. The member pointer lets one helper serve all three
// toggles, and a toggle left unset in the scene is skipped.
void AdsTestDemo::BindToggle(engine::Toggle* toggle, bool shown, void (AdsTestDemo::*handler)(bool)) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(shown);
    toggle->onValueChanged().Add(this, [this, handler](bool on) { (this->*handler)(on); });
}

void AdsTestDemo::Start() {
    // A manager assigned through the scene field wins; the shared instance is only the fallback.
    if (!manager) manager = MediationAdsManagers::Instance();
    SDKManager* facade = SDKManager::Instance();
    if (manager) {
        BindToggle(mediationDebugLog.Get(), manager->showDebugLog, &AdsTestDemo::ToggleMediationDebug);
        BindToggle(autoRefetch.Get(), manager->autoRefetchWhileFetchFail, &AdsTestDemo::ToggleAutoFetch);
        // The callback is stored in the adapter, not in the panel, so it holds a handle and tests
        // it before each append instead of relying on the panel still being there.
        engine::Handle<AdsTestDemo> self(this);
        manager->additionLogInfo = [self](const std::string& text) {
            if (self) self->Append(text);
        };
        // Remembers that this panel installed the callback. OnDisable clears additionLogInfo only
        // in that case, so a panel that never got this far leaves the adapter's callback alone.
        listening_ = true;
    }
    if (facade)
        BindToggle(showHouseadWhileNoAds.Get(), facade->showHouseAdWhileNoInterstitialAds,
                   &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd);
}

void AdsTestDemo::OnDisable() {
    // The echo goes with the panel; the adapter logs on without it.
    if (listening_ && manager) manager->additionLogInfo = nullptr;
    listening_ = false;
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (manager) manager->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    if (SDKManager* facade = SDKManager::Instance()) facade->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleMediationDebug(bool flag) {
    // Leaves early when the value is unchanged, so the SDK call below runs only on a real change:
    // with showDebugLog already true, passing true does nothing.
    if (!manager || manager->showDebugLog == flag) return;
    manager->showDebugLog = flag;
    sdk::ads::MediationSdk::SetAdaptersDebug(flag);
}

void AdsTestDemo::ValidateIntegration() {
    if (manager) manager->validateIntegration();
}

void AdsTestDemo::FetchAds() {
    if (manager) manager->FetchAds();
}

void AdsTestDemo::ShowBannerAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowBannerAd(MediationAdsManagers::preBannerShowOptions);
}

void AdsTestDemo::DisplayBanenrWithoutLoad() { ShowBannerAd(); }

// Uses the same static options as ShowBannerAd. The overload without an argument, declared in the
// header, comes here with hide set to false.
void AdsTestDemo::LoadBannerAd(bool hide) {
    if (SDKManager* facade = SDKManager::Instance()) facade->LoadBannerAd(MediationAdsManagers::preBannerShowOptions, hide);
}

void AdsTestDemo::HideBannerAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (SDKManager* facade = SDKManager::Instance()) facade->DestroyBannerAd();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (SDKManager* facade = SDKManager::Instance())
        facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    // The panel hands itself over as the component behind the request; its OnRewardAdCompleted
    // override writes the notice to the console.
    if (SDKManager* facade = SDKManager::Instance()) facade->WatchRewardAd(this);
}

void AdsTestDemo::OnRewardAdCompleted() { Append("OnRewardAdCompleted"); }

void AdsTestDemo::Append(const std::string& text) {
    // The prefix is the number of messages held before this one is added, so the first line on an
    // empty console starts with "0-->" and the fourth with "3-->". Without a console the text is
    // dropped.
    if (console) console->Append(std::to_string(console->messages.size()) + "--> " + text);
}
