/*
 * Simulates an ad network as one state record that the public calls change and Step moves on. A
 * load call only notes a due time; Step later asks Fill for the answer and posts the matching
 * event. A show call checks the state, uses up the loaded ad, sets the panel and suspends the
 * game; Step then runs the video clock and watches the close button until ClosePanel resumes the
 * game. Draw only reads the record. Events are posted through the dispatcher, so handlers run
 * after the state has changed.
 */
#include "sdk/ads/mediation_sdk.h"

#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/app_suspension.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "sdk/ads/ad_panels.h"
#include "sdk/ads/mediation_events_dispatcher.h"

namespace sdk::ads {
namespace {

constexpr int kNoFillCode = 509;
constexpr int kLoadFailCode = 520;
constexpr int kShowFailCode = 1022;
constexpr double kNoFillRetrySeconds = 10;  // the network's own retry of a rewarded video

// A slot goes from None to Loading on a request and to Ready when filled. Showing a full-screen ad
// takes its slot back to None, since one load serves one show.
enum class Load { None, Loading, Ready };

// Everything the network knows, in one value, so that assigning a new Network resets it
// completely. A new field needs an initial value that suits a network not yet started.
struct Network {
    bool initialized = false;
    std::string appKey;
    AdSettings settings;
    std::mt19937 fillStream;
    bool debug = false;
    bool paused = false;

    Load interstitial = Load::None;
    // The due fields are points on the Now() clock, not durations, and count only while their slot
    // is Loading. A request at 12.0 with a latency of 0.5 is due at 12.5 and answered by the first
    // Step from then on.
    double interstitialDue = 0;
    Load rewarded = Load::None;
    double rewardedDue = 0;

    bool bannerExists = false;
    Load banner = Load::None;
    double bannerDue = 0;
    bool bannerVisible = false;
    BannerSize bannerSize = BannerSize::Smart;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    ShownPanel panel = ShownPanel::None;
    // The close was pressed: the panel goes once the pointer is up, so the game behind never
    // hears the rest of that tap.
    bool closePressed = false;
    double videoLeft = 0;
    bool videoEnded = false;
    bool suspended = false;  // the network's own hold on the game
};

Network& N() {
    static Network n;
    return n;
}

double Now() { return engine::Time::realtimeSinceStartup(); }

void Log(const std::string& text) {
    if (N().debug) engine::Log::Info("MediationSdk: " + text);
}

// A load's answer: filled, or the error it fails with.
bool Fill(AdError* error) {
    Network& n = N();
    if (n.settings.failLoads) {
        *error = {kLoadFailCode, "Load failed (the ad network is set to fail loads)"};
        return false;
    }
    // Draws a random number only for rates strictly between 0 and 1, so rates of 0 and 1 leave the
    // stream untouched. The stream is seeded in Init, so a given seed repeats the same answers for
    // the same order of loads. At 0.7 a draw of 0.65 fills and one of 0.82 doesn't.
    bool filled = n.settings.fillRate >= 1 ||
                  (n.settings.fillRate > 0 && std::uniform_real_distribution<double>(0, 1)(n.fillStream) < n.settings.fillRate);
    if (!filled) *error = {kNoFillCode, "No ads to show"};
    return filled;
}

// Hold and Release act only when the flag changes, so the network makes at most one Suspend for
// each Resume however often they are called.
void Hold() {
    if (N().suspended) return;
    N().suspended = true;
    engine::AppSuspension::Suspend();
}

void Release() {
    if (!N().suspended) return;
    N().suspended = false;
    engine::AppSuspension::Resume();
}

// Also used for the retry: the slot stays Loading between attempts, so the video counts as
// unavailable all the while.
void StartRewardedLoad(double after) {
    N().rewarded = Load::Loading;
    N().rewardedDue = Now() + after;
}

void ClosePanel() {
    Network& n = N();
    // The kind is kept before the panel is cleared, because it decides which closed event goes
    // out. By the time that event is handled, the panel is gone and another ad may be shown.
    ShownPanel was = n.panel;
    n.panel = ShownPanel::None;
    Release();
    if (was == ShownPanel::Interstitial) {
        Log("interstitial closed");
        MediationEventsDispatcher::Post([](MediationEvents& e) { e.interstitialAdClosed.Invoke(); });
    } else if (was == ShownPanel::RewardedVideo) {
        Log(n.videoEnded ? "rewarded video closed after its end" : "rewarded video closed early: no reward");
        MediationEventsDispatcher::Post([](MediationEvents& e) { e.rewardedVideoAdClosed.Invoke(); });
        // The next video is requested by the network itself, whether or not this one was watched
        // to its end. Interstitials have no such reload; the game has to ask again.
        StartRewardedLoad(n.settings.latencySeconds);
    }
}

// Runs the due loads first, then the video clock, then the close button. 'realDelta' feeds only
// the video; loads compare against the clock.
void Step(double realDelta) {
    Network& n = N();
    if (!n.initialized) return;
    double now = Now();
    AdError error;
    if (n.interstitial == Load::Loading && now >= n.interstitialDue) {
        if (Fill(&error)) {
            n.interstitial = Load::Ready;
            MediationEventsDispatcher::Post([](MediationEvents& e) { e.interstitialAdReady.Invoke(); });
        } else {
            n.interstitial = Load::None;
            // The error is captured by value, since the local one is gone when the queue runs
            // this.
            MediationEventsDispatcher::PostWith([error](MediationEvents& e) { e.interstitialAdLoadFailed.Invoke(error); });
        }
    }
    if (n.rewarded == Load::Loading && now >= n.rewardedDue) {
        if (Fill(&error)) {
            n.rewarded = Load::Ready;
            MediationEventsDispatcher::Post([](MediationEvents& e) { e.rewardedVideoAvailabilityChanged.Invoke(true); });
        } else {
            // An unfilled rewarded video raises no event: it is only logged, and the network tries
            // again after its own delay.
            Log("rewarded video not filled (" + error.description + "); trying again");
            StartRewardedLoad(kNoFillRetrySeconds);
        }
    }
    if (n.bannerExists && n.banner == Load::Loading && now >= n.bannerDue) {
        if (Fill(&error)) {
            n.banner = Load::Ready;
            MediationEventsDispatcher::Post([](MediationEvents& e) { e.bannerAdLoaded.Invoke(); });
        } else {
            n.banner = Load::None;
            // A failed banner is removed altogether, so DisplayBanner alone doesn't bring it back;
            // it takes another LoadBanner.
            n.bannerExists = false;
            MediationEventsDispatcher::PostWith([error](MediationEvents& e) { e.bannerAdLoadFailed.Invoke(error); });
        }
    }
    if (n.panel == ShownPanel::RewardedVideo && !n.videoEnded) {
        n.videoLeft -= realDelta;
        if (n.videoLeft <= 0) {
            n.videoLeft = 0;
            // Setting this shuts the block off for the rest of the show, which is what makes the
            // reward go out once. The panel stays up until the player closes it, and a close
            // before this point brings no reward.
            n.videoEnded = true;
            Log("rewarded video watched to its end");
            MediationEventsDispatcher::Post([](MediationEvents& e) {
                e.rewardedVideoAdEnded.Invoke();
                e.rewardedVideoAdRewarded.Invoke(Placement{"Coins", 1, "DefaultRewardedVideo"});
            });
        }
    }
    // Three cases: with no panel a stale press is forgotten; with a press pending only the release
    // is awaited; otherwise a new press is tested against the button.
    if (n.panel == ShownPanel::None) {
        n.closePressed = false;
    } else if (n.closePressed) {
        // The button must be neither held nor released in this very frame, so the panel outlasts
        // the frame in which the game could see the release.
        if (!engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonUp(0)) {
            n.closePressed = false;
            ClosePanel();
        }
    } else if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector2 p = engine::Input::mousePosition();
        // The mouse counts y from the bottom and the GUI from the top. On a screen 1920 high a
        // press at y 1870 becomes 50, within the button's 16 to 88.
        engine::Vector2 gui(p.x, static_cast<float>(engine::Screen::height()) - p.y);
        n.closePressed = AdPanels::CloseButton(engine::Screen::width()).Contains(gui);
    }
}

void Draw(const engine::EngineLoop::HookContext&) {
    Network& n = N();
    // Loaded and visible are separate: a banner hidden while it loads is still hidden once it is
    // ready.
    if (n.bannerExists && n.banner == Load::Ready && n.bannerVisible)
        AdPanels::DrawBanner(n.bannerPosition == BannerPosition::Top);
    if (n.panel == ShownPanel::Interstitial) AdPanels::DrawInterstitial();
    if (n.panel == ShownPanel::RewardedVideo) AdPanels::DrawRewardedVideo(n.videoLeft, n.videoEnded);
}

// Step is added as a suspension overlay because it has to go on while Hold has the game suspended;
// the video clock and the close button, the only way back to Release, both live in it.
[[maybe_unused]] const int kOverlay = engine::AppSuspension::AddOverlay(Step);
[[maybe_unused]] const int kDraw = engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Draw, Draw);
// Each session of the engine starts with a network that was never started.
[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        N() = Network();
    });

bool Started(const char* call) {
    if (N().initialized) return true;
    engine::Log::Warning(std::string("MediationSdk: ") + call + " before Init is ignored");
    return false;
}
}  // namespace

void MediationSdk::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    Network& n = N();
    if (n.initialized) {
        engine::Log::Warning("MediationSdk: Init called again; the network started once already");
        return;
    }
    n.initialized = true;
    n.appKey = appKey;
    // Settings are read once here; a later change to the file or the override has no effect on a
    // network already started. They must be in place before the seeding and the first load below,
    // which use them.
    n.settings = AdSettings::Effective(engine::Application::persistentDataPath());
    n.fillStream.seed(n.settings.seed);
    std::string units;
    for (const auto& u : adUnits) units += (units.empty() ? "" : ", ") + u;
    engine::Log::Info("MediationSdk: started for app key '" + appKey + "' with " + units + "; fill " +
                      std::to_string(n.settings.fillRate));
    // Only rewarded videos load by themselves, and only if their unit is listed; interstitials and
    // banners wait for their load calls.
    for (const auto& u : adUnits)
        if (u == "rewardedvideo") StartRewardedLoad(n.settings.latencySeconds);
}

bool MediationSdk::initialized() { return N().initialized; }
// Before Init these are the plain defaults, not the file's values.
const AdSettings& MediationSdk::settings() { return N().settings; }
void MediationSdk::ShouldTrackNetworkState(bool track) { Log(std::string("track network state: ") + (track ? "on" : "off")); }
std::string MediationSdk::GetAdvertiserId() { return ""; }
// Works before Init as well, and Init leaves it as set.
void MediationSdk::SetAdaptersDebug(bool debug) { N().debug = debug; }

void MediationSdk::ValidateIntegration() {
    engine::Log::Info("MediationSdk: integration: the local test network serves interstitials, banners and rewarded "
                      "videos; fill " + std::to_string(N().settings.fillRate));
}

void MediationSdk::OnApplicationPause(bool paused) {
    N().paused = paused;
    Log(std::string("application ") + (paused ? "paused" : "resumed"));
}

void MediationSdk::LoadInterstitial() {
    if (!Started("LoadInterstitial")) return;
    Network& n = N();
    // A request while one is loading or ready is dropped without an event and doesn't push back
    // the due time.
    if (n.interstitial != Load::None) return;
    n.interstitial = Load::Loading;
    n.interstitialDue = Now() + n.settings.latencySeconds;
}

bool MediationSdk::IsInterstitialReady() { return N().interstitial == Load::Ready; }

void MediationSdk::ShowInterstitial() {
    if (!Started("ShowInterstitial")) return;
    Network& n = N();
    AdError error;
    // The order decides which error is reported: a panel already up comes first, then a missing
    // load, then the forced failure.
    if (n.panel != ShownPanel::None)
        error = {kShowFailCode, "Another ad is showing"};
    else if (n.interstitial != Load::Ready)
        error = {kNoFillCode, "Show called with no interstitial loaded"};
    else if (n.settings.failShows)
        error = {kShowFailCode, "Show failed (the ad network is set to fail shows)"};
    // An empty description means no error, so each case above has to give a text.
    if (!error.description.empty()) {
        if (n.settings.failShows && n.panel == ShownPanel::None) n.interstitial = Load::None;  // spent
        MediationEventsDispatcher::PostWith([error](MediationEvents& e) { e.interstitialAdShowFailed.Invoke(error); });
        return;
    }
    n.interstitial = Load::None;
    n.panel = ShownPanel::Interstitial;
    Hold();
    Log("interstitial shown");
    // Both events travel in one post, so handlers see opened before succeeded with nothing from
    // the queue in between.
    MediationEventsDispatcher::Post([](MediationEvents& e) {
        e.interstitialAdOpened.Invoke();
        e.interstitialAdShowSucceeded.Invoke();
    });
}

void MediationSdk::LoadBanner(BannerSize size, BannerPosition position) {
    if (!Started("LoadBanner")) return;
    Network& n = N();
    n.bannerExists = true;
    // Loading again replaces the current banner: it leaves the screen at once and returns only if
    // the new load is filled. A load still waiting is restarted with the new position and due
    // time.
    n.banner = Load::Loading;
    n.bannerDue = Now() + n.settings.latencySeconds;
    n.bannerVisible = true;
    n.bannerSize = size;
    n.bannerPosition = position;
}

void MediationSdk::DisplayBanner() { N().bannerVisible = true; }
void MediationSdk::HideBanner() { N().bannerVisible = false; }

// Also drops a load still under way: Step passes over it, and neither the loaded nor the failed
// event follows.
void MediationSdk::DestroyBanner() {
    Network& n = N();
    n.bannerExists = false;
    n.banner = Load::None;
    n.bannerVisible = false;
}

bool MediationSdk::IsRewardedVideoAvailable() { return N().rewarded == Load::Ready; }

void MediationSdk::ShowRewardedVideo() {
    if (!Started("ShowRewardedVideo")) return;
    Network& n = N();
    AdError error;
    if (n.panel != ShownPanel::None)
        error = {kShowFailCode, "Another ad is showing"};
    else if (n.rewarded != Load::Ready)
        error = {kNoFillCode, "Show called with no rewarded video available"};
    else if (n.settings.failShows)
        error = {kShowFailCode, "Show failed (the ad network is set to fail shows)"};
    // A failed show leaves the slot alone, so a video that was ready stays available, while a
    // forced failure uses up an interstitial.
    if (!error.description.empty()) {
        MediationEventsDispatcher::PostWith([error](MediationEvents& e) { e.rewardedVideoAdShowFailed.Invoke(error); });
        return;
    }
    // Stays unavailable for the whole show; ClosePanel starts the next load.
    n.rewarded = Load::None;
    n.panel = ShownPanel::RewardedVideo;
    n.videoLeft = n.settings.videoSeconds;
    n.videoEnded = false;
    Hold();
    Log("rewarded video shown");
    // Handlers hear that the video is no longer available before they hear that it opened and
    // started.
    MediationEventsDispatcher::Post([](MediationEvents& e) {
        e.rewardedVideoAvailabilityChanged.Invoke(false);
        e.rewardedVideoAdOpened.Invoke();
        e.rewardedVideoAdStarted.Invoke();
    });
}

ShownPanel MediationSdk::shownPanel() { return N().panel; }
bool MediationSdk::bannerOnScreen() {
    // The same test as in Draw; keep the two alike, or this reports a banner that isn't drawn.
    const Network& n = N();
    return n.bannerExists && n.banner == Load::Ready && n.bannerVisible;
}
BannerPosition MediationSdk::bannerPosition() { return N().bannerPosition; }
// Keeps its last value after an early close, so it means something only while a rewarded video is
// the shown panel.
double MediationSdk::videoSecondsLeft() { return N().videoLeft; }

// The centre, worked out from the current screen width whether or not a panel is up: 992 + 36 =
// 1028 on a screen 1080 wide, with y at 52. Flip y before using it as a mouse position.
float MediationSdk::closeButtonX() {
    engine::Rect r = AdPanels::CloseButton(engine::Screen::width());
    return r.x + r.width / 2;
}
float MediationSdk::closeButtonY() {
    engine::Rect r = AdPanels::CloseButton(engine::Screen::width());
    return r.y + r.height / 2;
}

}  // namespace sdk::ads
