/*
 * Connects the ad network's events to the game's ad requests. Awake starts the network and
 * requests the first interstitial and banner; from then on event handlers record what is loaded or
 * set a due time, and Update starts the reload once that time has come. What the banner should do
 * is kept in static fields, while the locks belong to the adapter object, so showing, hiding and
 * unlocking all have to consult both. Instance() may create the adapter, whereas the lock
 * functions use existing() and never do.
 */
#include "services/mediation_ads_managers.h"

#include <algorithm>

#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "sdk/ads/mediation_sdk.h"

using sdk::ads::AdError;
using sdk::ads::MediationSdk;
using sdk::ads::Placement;

ENGINE_REGISTER_COMPONENT(MediationAdsManagers, "MediationAdsManagers", engine::Component,
                          ENGINE_METHOD(MediationAdsManagers, FetchAds),
                          ENGINE_METHOD(MediationAdsManagers, validateIntegration))

namespace {
// A function-local static is built on first use, so the handle is ready whatever the order in
// which other static objects are initialised.
engine::Handle<MediationAdsManagers>& Current() {
    static engine::Handle<MediationAdsManagers> current;
    return current;
}
// Static fields outlive the adapter object, so they are put back to their starting values at
// shutdown. Without the reset of firstInit, a later start in the same process could not build the
// adapter from its template.
[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        Current() = {};
        MediationAdsManagers::firstInit = true;
        MediationAdsManagers::isBannerWantShowNow = false;
        MediationAdsManagers::bannerLoaded = false;
        MediationAdsManagers::preBannerShowOptions = BannerShowOptions();
    });
double Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

void MediationAdsManagers::VisitFields(engine::FieldVisitor& v) {
    v.Field("mediationEventsPrefab", mediationEventsPrefab);
    v.Field("appKey", appKey);
    v.Field("autoRefetchWhileFetchFail", autoRefetchWhileFetchFail);
    v.Field("showDebugLog", showDebugLog);
}

MediationAdsManagers* MediationAdsManagers::existing() { return Current().Get(); }

// Tries the known adapter, then one already in the scene, then the template. The template is tried
// only while firstInit is true: after a failed attempt, or once a created adapter has been
// destroyed, further calls return null unless the scene holds one.
MediationAdsManagers* MediationAdsManagers::Instance() {
    if (!Current()) {
        if (MediationAdsManagers* found = engine::FindObjectOfType<MediationAdsManagers>()) {
            Current() = engine::Handle<MediationAdsManagers>(found);
            // An adapter found in the scene also uses up the single creation from the template.
            firstInit = false;
            found->gameObject()->SetName("MediationAdsManagers");
        }
    }
    if (!Current() && firstInit) {
        firstInit = false;
        auto found = engine::Resources::Exists("MediationAdsManagers") ? engine::Resources::Load("MediationAdsManagers") : nullptr;
        if (!found) {
            engine::Log::Error("MediationAdsManagers: no template \"MediationAdsManagers\" in the resources; paid ads are off");
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(*found);
        if (go) {
            go->SetName("MediationAdsManagers");
            // InitMediation sets the handle itself if Awake has already run inside Instantiate;
            // this covers the case where it has not.
            if (!Current()) Current() = engine::Handle<MediationAdsManagers>(go->GetComponent<MediationAdsManagers>());
        }
    }
    return Current().Get();
}

void MediationAdsManagers::Awake() {
    InitMediation();
    FetchIntrstitialAd();
    FetchBannerAd();
}

void MediationAdsManagers::OnDestroy() {
    // A surplus adapter being destroyed must not clear the handle of the one in use.
    if (Current().Get() == this) Current() = {};
}

void MediationAdsManagers::InitMediation() {
    // A second adapter removes its own game object, so the network is not initialised twice. The
    // comparison with this matters because Instance() may have stored this very adapter before its
    // Awake ran; testing only for a set handle would make it destroy itself.
    if (inited || (Current() && Current().Get() != this)) {
        engine::Destroy(gameObject());
        return;
    }
    inited = true;
    Current() = engine::Handle<MediationAdsManagers>(this);
    engine::DontDestroyOnLoad(gameObject());
    if (mediationEventsPrefab.empty()) {
        engine::Log::Error("MediationAdsManagers: no mediationEventsPrefab set; the ad network's events cannot arrive");
    } else if (auto dispatcher = engine::Resources::Load(mediationEventsPrefab)) {
        // The dispatcher is placed under the adapter, so it stays with it across scene loads.
        engine::Instantiate(*dispatcher, engine::Vector3(), engine::Quaternion::Identity(), transform());
    }
    MediationSdk::ShouldTrackNetworkState(true);
    MediationSdk::GetAdvertiserId();
    Append("engine version: " + engine::Application::version());
    Append("initialising the ad network");
    MediationSdk::Init(appKey, {"rewardedvideo", "interstitial", "banner"});
    Register();
    if (showDebugLog) MediationSdk::SetAdaptersDebug(true);
}

void MediationAdsManagers::Register() {
    auto& e = sdk::ads::MediationEventsDispatcher::Events();
    e.bannerAdLoaded.Add(this, [this] {
        Append("BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions));
        bannerLoaded = true;
        // A successful load ends the run of failures, so the next failure waits the shortest time
        // again.
        bannerRetry_ = kFirstRetrySeconds;
        // A lock may have been taken while the load was under way, so it is checked again when the
        // banner arrives.
        if (CheckIsLockBanner()) MediationSdk::HideBanner();
    });
    e.bannerAdLoadFailed.Add(this, [this](AdError error) {
        Append("BannerAdLoadFailedEvent, code: " + std::to_string(error.code) + ", description : " + error.description);
        bannerLoaded = false;
        // With the flag off a failed banner stays unloaded until some caller asks for it again.
        if (autoRefetchWhileFetchFail) ScheduleBannerReload();
    });
    e.bannerAdClicked.Add(this, [this] { Append("BannerAdClickedEvent"); });
    e.bannerAdScreenPresented.Add(this, [this] { Append("BannerAdScreenPresentedEvent"); });
    e.bannerAdScreenDismissed.Add(this, [this] { Append("BannerAdScreenDismissedEvent"); });
    e.bannerAdLeftApplication.Add(this, [this] { Append("BannerAdLeftApplicationEvent"); });
    e.interstitialAdReady.Add(this, [this] {
        Append("InterstitialAdReadyEvent");
        interstitialRetry_ = kFirstRetrySeconds;
    });
    e.interstitialAdShowSucceeded.Add(this, [this] { Append("InterstitialAdShowSucceededEvent"); });
    e.interstitialAdShowFailed.Add(this, [this](AdError error) {
        Append("InterstitialAdShowFailEvent, code :  " + std::to_string(error.code) + ", description : " + error.description);
        // The reload falls due at once and leaves the retry delay as it is. Unlike a failed load,
        // a failed show does not look at autoRefetchWhileFetchFail.
        ScheduleInterstitialReload(false);
    });
    e.interstitialAdClicked.Add(this, [this] { Append("InterstitialAdClickedEvent"); });
    e.interstitialAdLoadFailed.Add(this, [this](AdError error) {
        Append("InterstitialAdLoadFailedEvent, code: " + std::to_string(error.code) + ", description : " + error.description);
        if (autoRefetchWhileFetchFail) ScheduleInterstitialReload(true);
    });
    e.interstitialAdOpened.Add(this, [this] { Append("InterstitialAdOpenedEvent"); });
    e.interstitialAdClosed.Add(this, [this] {
        Append("InterstitialAdClosedEvent");
        ScheduleInterstitialReload(false);
    });
    e.rewardedVideoAdRewarded.Add(this, [this](Placement p) {
        Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(p.rewardAmount) + " name = " + p.rewardName);
        // The reward event completes the request, not the closing of the video, so closing alone
        // does not run the callback.
        CompleteRewardVideo();
    });
    e.rewardedVideoAdShowFailed.Add(this, [this](AdError error) {
        Append("RewardedVideoAdShowFailedEvent, code :  " + std::to_string(error.code) + ", description : " + error.description);
    });
    e.rewardedVideoAdClicked.Add(this, [this](Placement p) { Append("RewardedVideoAdClickedEvent, name = " + p.rewardName); });
    e.rewardedVideoAdOpened.Add(this, [this] { Append("RewardedVideoAdOpenedEvent"); });
    e.rewardedVideoAdClosed.Add(this, [this] { Append("RewardedVideoAdClosedEvent"); });
    e.rewardedVideoAvailabilityChanged.Add(this, [this](bool available) {
        Append(std::string("RewardedVideoAvailabilityChangedEvent, value = ") + (available ? "True" : "False"));
    });
    e.rewardedVideoAdStarted.Add(this, [this] { Append("RewardedVideoAdStartedEvent"); });
    e.rewardedVideoAdEnded.Add(this, [this] { Append("RewardedVideoAdEndedEvent"); });
}

// Reloads run from the adapter's own frame, never inside the network's call or event; a load that
// failed waits longer each time so that a network without fill is not asked every frame.
void MediationAdsManagers::ScheduleInterstitialReload(bool afterFailure) {
    if (!afterFailure) {
        interstitialReloadAt_ = Now();
        return;
    }
    // The present delay is used first and doubled afterwards: successive failures wait 2, 4, 8,
    // 16, 32 and then 60 seconds, since 64 is cut to the longest. interstitialAdReady sets it back
    // to 2.
    interstitialReloadAt_ = Now() + interstitialRetry_;
    interstitialRetry_ = std::min(interstitialRetry_ * 2, kLongestRetrySeconds);
}

void MediationAdsManagers::ScheduleBannerReload() {
    // The banner has its own delay, so failing interstitials do not slow its reloads.
    bannerReloadAt_ = Now() + bannerRetry_;
    bannerRetry_ = std::min(bannerRetry_ * 2, kLongestRetrySeconds);
}

void MediationAdsManagers::Update() {
    double now = Now();
    if (interstitialReloadAt_ >= 0 && now >= interstitialReloadAt_) {
        // The due time is cleared before the fetch. If the load reports failure while the call is
        // still running, the new due time it sets would otherwise be wiped out.
        interstitialReloadAt_ = -1;
        FetchIntrstitialAd();
    }
    if (bannerReloadAt_ >= 0 && now >= bannerReloadAt_) {
        bannerReloadAt_ = -1;
        FetchBannerAd();
    }
}

void MediationAdsManagers::OnApplicationPause(bool paused) {
    Append(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
    MediationSdk::OnApplicationPause(paused);
}

void MediationAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    MediationSdk::LoadInterstitial();
}

void MediationAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    // When nothing is ready this call only starts a load; the ad is not shown later by itself, and
    // the caller has to ask again.
    if (MediationSdk::IsInterstitialReady())
        MediationSdk::ShowInterstitial();
    else
        FetchIntrstitialAd();
}

// Asking for readiness goes through Instance(), so the question alone can create the adapter and
// start the network.
bool MediationAdsManagers::IsInterstitialAdReady() { return Instance() && MediationSdk::IsInterstitialReady(); }
void MediationAdsManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

void MediationAdsManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    if (IsBannerAdReady()) return;
    // ShowBannerAd marks the banner as wanted, so the earlier wish is saved first. For a mere
    // preload the banner is hidden again and the wish returns to false.
    bool wanted = isBannerWantShowNow;
    ShowBannerAd(preBannerShowOptions);
    if (!wanted) HideBannerAd();
}

void MediationAdsManagers::LoadBanner(const BannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

// Shows the loaded banner again if the options match; otherwise destroys it and loads a new one.
// The wish is recorded even while a lock keeps the banner hidden, and UnLockBanner relies on that
// to bring it back.
void MediationAdsManagers::ShowBannerAd(const BannerShowOptions& options) {
    isBannerWantShowNow = true;
    Append("Show Banner Ad:" + GetOptionsInfo(options));
    if (bannerLoaded && options == preBannerShowOptions) {
        MediationSdk::DisplayBanner();
    } else {
        // Logged before the copy below, while preBannerShowOptions still holds the old options.
        Append(std::string("DestroyBannerAd To Reload:Banner Loaded ") + (bannerLoaded ? "True" : "False") + " " +
               GetOptionsInfo(preBannerShowOptions) + " -> " + GetOptionsInfo(options));
        MediationSdk::DestroyBanner();
        // The banner on screen is gone: nothing is loaded until the new one reports.
        bannerLoaded = false;
        // The options may be preBannerShowOptions itself, as in the overload without arguments;
        // the copy then changes nothing. Storing them before the load lets IsBannerAdReady compare
        // against the banner that is on its way.
        CopyShowOptions(preBannerShowOptions, options);
        MediationSdk::LoadBanner(options.GetBannerSize(), static_cast<sdk::ads::BannerPosition>(options.Position));
    }
    if (CheckIsLockBanner()) MediationSdk::HideBanner();
}

void MediationAdsManagers::HideBannerAd() {
    // Only the wish is dropped. bannerLoaded stays, so the next show with the same options needs
    // no new load.
    isBannerWantShowNow = false;
    Append("HideBannerAd:");
    MediationSdk::HideBanner();
}

void MediationAdsManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    isBannerWantShowNow = false;
    // Unlike hiding, this forgets the loaded banner, so the next show has to load one.
    bannerLoaded = false;
    MediationSdk::DestroyBanner();
}

void MediationAdsManagers::PurgeLocks() {
    // A handle whose object has been destroyed tests as empty and is removed here.
    if (MediationAdsManagers* a = existing()) std::erase_if(a->lockBannerItems, [](const auto& h) { return !h; });
}

void MediationAdsManagers::LockBanner(engine::GameObject* item) {
    MediationAdsManagers* a = existing();
    if (!a) {
        engine::Log::Warning("MediationAdsManagers: LockBanner without an adapter; nothing to lock");
        return;
    }
    if (!item) return;
    // An object holds at most one lock: locking twice and unlocking once leaves it with none.
    for (const auto& h : a->lockBannerItems)
        if (h.Get() == item) return;
    // Hides through the network directly rather than through HideBannerAd, which would clear the
    // wish and keep the banner from returning after the unlock.
    MediationSdk::HideBanner();
    a->lockBannerItems.emplace_back(item);
}

void MediationAdsManagers::UnLockBanner(engine::GameObject* item) {
    MediationAdsManagers* a = existing();
    if (!a || !item) return;
    auto it = std::find_if(a->lockBannerItems.begin(), a->lockBannerItems.end(), [&](const auto& h) { return h.Get() == item; });
    // An object that holds no lock ends here, so a stray unlock cannot bring the banner up.
    if (it == a->lockBannerItems.end()) return;
    a->lockBannerItems.erase(it);
    // A destroyed lock holds nothing: the banner comes back once only such are left.
    PurgeLocks();
    // ShowBannerAd displays the banner if it is loaded and starts a new load if it is not.
    if (isBannerWantShowNow && a->lockBannerItems.empty()) a->ShowBannerAd();
}

bool MediationAdsManagers::CheckIsLockBanner() {
    PurgeLocks();
    MediationAdsManagers* a = existing();
    return a && !a->lockBannerItems.empty();
}

bool MediationAdsManagers::CheckIsOnlyLockBySpecialItem(engine::GameObject* item) {
    // Purging first keeps destroyed objects out of the count: with one destroyed lock and this
    // item, the size drops from 2 to 1 and the answer is true.
    PurgeLocks();
    MediationAdsManagers* a = existing();
    return item && a && a->lockBannerItems.size() == 1 && a->lockBannerItems[0].Get() == item;
}

// True when releasing this item's lock is all that stands between the player and a wanted banner.
bool MediationAdsManagers::IsWaitingBySpecialItem(engine::GameObject* item) {
    return CheckIsOnlyLockBySpecialItem(item) && isBannerWantShowNow;
}

bool MediationAdsManagers::IsBannerAdReady(const BannerShowOptions& options) {
    return preBannerShowOptions == options && bannerLoaded;
}

bool MediationAdsManagers::IsWaitingLoadingBanner() {
    // Differs from IsInShowingBanner only in whether the banner is loaded; while a lock is held,
    // both are false.
    return isBannerWantShowNow && !IsBannerAdReady() && !CheckIsLockBanner();
}

bool MediationAdsManagers::IsInShowingBanner() {
    return isBannerWantShowNow && IsBannerAdReady() && !CheckIsLockBanner();
}

std::string MediationAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
    return std::string(Name(options.Position)) + "," + PromotSystem::Name(options.Size);
}

void MediationAdsManagers::ShowRewardAd(std::function<void()> callback) {
    // Replaces a callback still pending from an earlier request. It has to be stored before the
    // video starts, because the reward event looks for it here.
    rewardVideoCompleteCallBack = std::move(callback);
    bool available = MediationSdk::IsRewardedVideoAvailable();
    Append(std::string("ShowRewardVideo : ") + (available ? "True" : "False"));
    if (available) MediationSdk::ShowRewardedVideo();
}

bool MediationAdsManagers::IsRewardAdReady() { return Instance() && MediationSdk::IsRewardedVideoAvailable(); }

void MediationAdsManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // The callback is taken out before it runs. It may therefore call ShowRewardAd and store a new
    // one without losing it, and a repeated reward event finds nothing to run. The explicit null
    // is needed because a moved-from std::function has no guaranteed state.
    auto callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    engine::Guarded("MediationAdsManagers reward callback", this, callback);
}

void MediationAdsManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void MediationAdsManagers::validateIntegration() {
    Append("validateIntegration: the ad network's integration check");
    MediationSdk::ValidateIntegration();
}

void MediationAdsManagers::Append(const std::string& text) {
    // Turning the debug log off also silences additionLogInfo.
    if (!showDebugLog) return;
    std::string line = engine::Format("{0}.{1} --> Time:{2}", "MediationAdsManagers", text, engine::Time::realtimeSinceStartup());
    engine::Log::Info(line);
    if (additionLogInfo) engine::Guarded("MediationAdsManagers log", this, [&] { additionLogInfo(line); });
}
