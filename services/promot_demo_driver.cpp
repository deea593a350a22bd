/*
 * Turns each test button into a request to the promotion hub or the ad facade, then logs the
 * outcome. Interstitials are asked of the hub and reported in the same call; a banner goes through
 * the facade, and Update reports it a few frames later from bannerAsked_ and bannerFramesLeft_.
 */
#include "services/promot_demo_driver.h"

#include "engine/core/log.h"
#include "promotion/views/promot_banner.h"
#include "promotion/views/promot_full_screen_interstital.h"
#include "promotion/views/promot_interstital.h"
#include "promotion/views/promot_system_managers.h"
#include "services/sdk_manager.h"

using PromotSystem::PromotSystemManagers;

ENGINE_REGISTER_COMPONENT(PromotDemoDriver, "PromotDemoDriver", engine::Component, ENGINE_METHOD(PromotDemoDriver, ShowInterstitial),
                          ENGINE_METHOD(PromotDemoDriver, ShowFullScreenInterstitial), ENGINE_METHOD(PromotDemoDriver, ShowBannerTop),
                          ENGINE_METHOD(PromotDemoDriver, ShowBannerBottom), ENGINE_METHOD(PromotDemoDriver, HideBanner))

namespace {
// The hub, or none with the reason logged (its template may be missing).
PromotSystemManagers* HubFor(const std::string& what) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    if (!hub) engine::Log::Info("PromotDemo: " + what + " not shown: there is no promotion hub");
    return hub;
}

// Reasons are tried in order: with promotion off, missing pictures are not mentioned, since ready
// is looked at only when enablePromot() is true. The last reason is what remains when both
// conditions hold.
void Report(const std::string& what, bool shown, PromotSystemManagers& hub, bool ready) {
    if (shown) {
        engine::Log::Info("PromotDemo: " + what + " shown");
        return;
    }
    const char* why = !hub.enablePromot() ? "promotion is off (no switch reply from the server)"
                      : !ready            ? "no game has its pictures loaded yet"
                                          : "it could not be made or was hidden";
    engine::Log::Info("PromotDemo: " + what + " not shown: " + why);
}
}  // namespace

void PromotDemoDriver::ShowInterstitial() {
    PromotSystemManagers* hub = HubFor("interstitial");
    if (!hub) return;
    hub->ShowInterstitialAds();
    Report("interstitial", PromotSystemManagers::IsInDisplaying(hub->currentPromotInterstital), *hub, hub->IsPromotInterstitialReady());
}

void PromotDemoDriver::ShowFullScreenInterstitial() {
    PromotSystemManagers* hub = HubFor("full-screen interstitial");
    if (!hub) return;
    hub->ShowFullScreenInterstitialAds();
    Report("full-screen interstitial", PromotSystemManagers::IsInDisplaying(hub->currentPromotFullScreenInterstital), *hub,
           hub->IsPromotFullScreenInterstitialReady());
}

// The report is set up even without a facade, so the log still gets a line. A second press before
// the report replaces the text and restarts the wait, giving one report for the two.
void PromotDemoDriver::ShowBanner(bool top) {
    if (SDKManager* facade = SDKManager::Instance())
        facade->ShowBannerAd(BannerShowOptions(top ? MediationBannerPosition::TOP : MediationBannerPosition::BOTTOM,
                                               PromotSystem::PromotBannerType::Banner));
    bannerAsked_ = top ? "banner at the top" : "banner at the bottom";
    bannerFramesLeft_ = 3;
}

void PromotDemoDriver::ShowBannerTop() { ShowBanner(true); }
void PromotDemoDriver::ShowBannerBottom() { ShowBanner(false); }

void PromotDemoDriver::HideBanner() {
    if (SDKManager* facade = SDKManager::Instance()) facade->HideBannerAd();
    // Drops a pending report, which would otherwise judge a banner that was just hidden.
    bannerFramesLeft_ = 0;
}

void PromotDemoDriver::Update() {
    // Counts 3, 2, 1, 0 and goes on just at the step from 1 to 0, so one request gives one report
    // on the third Update; at 0 it rests without counting down.
    if (bannerFramesLeft_ <= 0 || --bannerFramesLeft_ > 0) return;
    PromotSystemManagers* hub = HubFor(bannerAsked_);
    if (!hub) return;
    Report(bannerAsked_, PromotSystemManagers::IsInShowingBanner() && PromotSystemManagers::IsInDisplaying(hub->currentPromotBannerItem),
           *hub, hub->IsPromotBannerReady());
}
