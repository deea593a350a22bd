#pragma once
// The single facade for ads and the other outside services. Only the interstitial entry the
// level uses exists so far: no ad network is wired in, so nothing is ever shown.

#include "engine/core/core.h"
#include "services/interstitial_ad_position.h"

class SDKManager : public engine::Component {
    ENGINE_COMPONENT(SDKManager)
public:
    // True when an ad was shown; with no ad layer yet it logs the request and returns false.
    static bool ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList);
};
