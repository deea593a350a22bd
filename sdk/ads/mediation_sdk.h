#pragma once
// The stand-in ad mediation network: paid interstitials, a banner and rewarded videos, served as
// real panels over the game. A full-screen "Test ad" closes with its button; a rewarded video
// counts down and pays once, only when watched to its end; a "Test banner" sits at its edge.
// Loads answer after the settings' latency, in real time; every answer and every step of a show
// arrives later through the event dispatcher (mediation_events_dispatcher.h).

#include <string>
#include <vector>

#include "sdk/ads/ad_settings.h"

namespace sdk::ads {

enum class BannerSize { Smart, Standard };
enum class BannerPosition { Top = 1, Bottom = 2 };
enum class ShownPanel { None, Interstitial, RewardedVideo };

class MediationSdk {
public:
    // Starts the network with the data folder's settings (or the override). A second call only
    // logs: the network starts once per run.
    static void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    static bool initialized();
    static const AdSettings& settings();

    static void ShouldTrackNetworkState(bool track);
    static std::string GetAdvertiserId();
    static void SetAdaptersDebug(bool debug);
    // Logs what the stand-in serves, as the real network's integration check would.
    static void ValidateIntegration();
    static void OnApplicationPause(bool paused);

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();

    static void LoadBanner(BannerSize size, BannerPosition position);
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();

    // What the player sees, for tests and the developer tools.
    static ShownPanel shownPanel();
    static bool bannerOnScreen();
    static BannerPosition bannerPosition();
    static double videoSecondsLeft();

    // The close button of the panel showing, in GUI pixels (origin top left).
    static float closeButtonX();
    static float closeButtonY();
};

}  // namespace sdk::ads
