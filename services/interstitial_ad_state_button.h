/*
 * Declares the button component, which holds the current and the previous readiness side by side
 * so that a change can be told from a repeat.
 */
#pragma once
// A button that shows an interstitial on demand, with objects for whether one is ready.

#include <vector>

#include "services/sdk_manager.h"

class InterstitialAdStateButton : public engine::Component {
    ENGINE_COMPONENT(InterstitialAdStateButton)
public:
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    // When true, adType no longer decides readiness: a ready ad of another kind also counts.
    bool autoDetectAdStateAndChangeType = true;
    // This flag and the next two are refreshed by DetectAdState.
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
    std::vector<engine::Handle<engine::GameObject>> availableStateItems;
    std::vector<engine::Handle<engine::GameObject>> noAvailableStateItems;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    bool DetectAdState();
    // Applies the last detected state again without asking the manager.
    void SetAdState() { SetAdState(adStateFlag); }
    void SetAdState(bool ready);
    void ShowInterstitialAds();
};
