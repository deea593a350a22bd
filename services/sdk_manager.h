#pragma once
// The single facade for ads and the other outside services. Only the entries the level and the
// menus call exist so far: no ad network or link opener is wired in, so each logs the request.

#include <string>

#include "engine/core/core.h"
#include "services/interstitial_ad_position.h"

class SDKManager : public engine::Component {
    ENGINE_COMPONENT(SDKManager)
public:
    enum class MoreGameDialogType { SplashMoreGameList = 0 };

    // True when an ad was shown; with no ad layer yet it logs the request and returns false.
    static bool ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList);
    static void OpenFacebook();
    static void OpenTwitter();
    static void OpenMoreGames(bool useWebPage, MoreGameDialogType dialogType, const std::string& fromTag);
};
