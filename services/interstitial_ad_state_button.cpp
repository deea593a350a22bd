/*
 * Keeps two groups of objects in step with whether an interstitial can be shown. Start detects the
 * state and applies it once; after that Update asks the SDK manager again each frame and touches
 * the objects only when the answer differs from the previous one. ShowInterstitialAds hands over
 * the same adType and auto flag that the detection used.
 */
#include "services/interstitial_ad_state_button.h"

#include "services/watch_ad_button_with_two_states.h"

ENGINE_REGISTER_COMPONENT(InterstitialAdStateButton, "InterstitialAdStateButton", engine::Component,
                          ENGINE_METHOD(InterstitialAdStateButton, ShowInterstitialAds))

void InterstitialAdStateButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("adType", adType);
    v.Field("autoDetectAdStateAndChangeType", autoDetectAdStateAndChangeType);
    v.Field("availableStateItems", availableStateItems);
    v.Field("noAvailableStateItems", noAvailableStateItems);
}

bool InterstitialAdStateButton::DetectAdState() {
    SDKManager* facade = SDKManager::Instance();
    // Without a manager the answer is "not ready", and the three readiness flags keep their last
    // values.
    if (!facade) return false;
    isInterstitialAdReadyFlag = facade->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = facade->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = facade->IsFullScreenInterstitialHouseAdReady();
    // With auto detection one ready kind is enough. If only the house ad is ready and adType is
    // InterstitialAd, the result is true here but false through the switch below.
    if (autoDetectAdStateAndChangeType)
        return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    switch (adType) {
        case SDKManager::InterstitialAdsType::InterstitialAd: return isInterstitialAdReadyFlag;
        case SDKManager::InterstitialAdsType::InterstitialHouseAd: return isInterstitialHouseAdReadyFlag;
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd: return isFullScreenInterstitialHouseAdReadyFlag;
    }
    return false;
}

void InterstitialAdStateButton::SetAdState(bool ready) {
    for (auto& item : availableStateItems) WatchAdButtonWithTwoStates::ToggleActive(item.Get(), ready);
    for (auto& item : noAvailableStateItems) WatchAdButtonWithTwoStates::ToggleActive(item.Get(), !ready);
}

void InterstitialAdStateButton::Start() {
    // Both flags start equal, so the first Update changes nothing unless readiness has moved
    // since.
    adStateFlag = preAdStateFalg = DetectAdState();
    SetAdState(adStateFlag);
}

void InterstitialAdStateButton::Update() {
    adStateFlag = DetectAdState();
    if (adStateFlag == preAdStateFalg) return;
    preAdStateFalg = adStateFlag;
    SetAdState(adStateFlag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}
