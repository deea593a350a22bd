#pragma once
// The ad network's 21 life-cycle events. They reach the game only through a dispatcher object in
// the scene (the adapter copies one under itself) and only through the main loop: a call into the
// network never raises one of them before it returns.

#include <string>

#include "engine/core/core.h"
#include "engine/core/event.h"

namespace sdk::ads {

struct AdError {
    int code = 0;
    std::string description;
};

struct Placement {
    std::string rewardName;
    int rewardAmount = 0;
    std::string placementName;
};

struct MediationEvents {
    engine::Event<> bannerAdLoaded;
    engine::Event<AdError> bannerAdLoadFailed;
    engine::Event<> bannerAdClicked;
    engine::Event<> bannerAdScreenPresented;
    engine::Event<> bannerAdScreenDismissed;
    engine::Event<> bannerAdLeftApplication;
    engine::Event<> interstitialAdReady;
    engine::Event<> interstitialAdShowSucceeded;
    engine::Event<AdError> interstitialAdShowFailed;
    engine::Event<> interstitialAdClicked;
    engine::Event<AdError> interstitialAdLoadFailed;
    engine::Event<> interstitialAdOpened;
    engine::Event<> interstitialAdClosed;
    engine::Event<Placement> rewardedVideoAdRewarded;
    engine::Event<AdError> rewardedVideoAdShowFailed;
    engine::Event<Placement> rewardedVideoAdClicked;
    engine::Event<> rewardedVideoAdOpened;
    engine::Event<> rewardedVideoAdClosed;
    engine::Event<bool> rewardedVideoAvailabilityChanged;
    engine::Event<> rewardedVideoAdStarted;
    engine::Event<> rewardedVideoAdEnded;
};

class MediationEventsDispatcher : public engine::Component {
    ENGINE_COMPONENT(MediationEventsDispatcher)
public:
    static MediationEvents& Events();
    // Queues 'raise' for the main loop; it runs there only while a dispatcher exists.
    static void Post(void (*raise)(MediationEvents&));
    template <typename F>
    static void PostWith(F raise);
    static bool present();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sdk::ads

#include "engine/runtime/main_loop_queue.h"

template <typename F>
void sdk::ads::MediationEventsDispatcher::PostWith(F raise) {
    engine::MainLoopQueue::Post([raise = std::move(raise)] {
        if (present()) raise(Events());
    });
}
