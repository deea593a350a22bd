/*
 * Holds the one facade object, makes it on demand and routes requests to the promotion hub, the
 * mediation adapter or the info components. Instance() finds or makes the facade; Awake settles
 * which copy stays, reads the stored ad switches and brings up the services. From then on Update
 * re-checks the promotion banner. With no hub the paid-ad switches count as on and house ads as
 * not ready, and the publisher and rate pages fall back to PublisherInfos and AppInfos.
 */
#include "services/sdk_manager.h"

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_system_managers.h"
#include "services/analytics_event.h"
#include "services/analytics_sington.h"
#include "services/app_infos.h"
#include "services/app_version_action.h"
#include "services/device_info.h"
#include "services/mediation_ads_managers.h"
#include "services/publisher_infos.h"

using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

ENGINE_REGISTER_COMPONENT(SDKManager, "SDKManager", engine::Component,
                          ENGINE_METHOD(SDKManager, CloseAdBannerAllTheTime),
                          ENGINE_METHOD(SDKManager, OpenAdBannerAllTheTime),
                          ENGINE_METHOD(SDKManager, CloseAdInterstitialAllTheTime),
                          ENGINE_METHOD(SDKManager, OpenAdInterstitialAllTheTime),
                          ENGINE_METHOD(SDKManager, FreashSDKComponents), ENGINE_METHOD(SDKManager, GoToPublisherPage),
                          ENGINE_METHOD(SDKManager, OpenTwitter), ENGINE_METHOD(SDKManager, OpenFacebook),
                          ENGINE_METHOD(SDKManager, ShowGameRatePage), ENGINE_METHOD(SDKManager, ResetRateme))

namespace {
// A function-local static is built on first use, so it does not depend on the order in which
// source files initialise their statics.
engine::Handle<SDKManager>& Current() {
    static engine::Handle<SDKManager> current;
    return current;
}
// The handle and firstInit outlive the facade, so both are reset at shutdown; with firstInit left
// false, a later run in the same process could not make a facade.
[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        Current() = {};
        SDKManager::firstInit = true;
    });
// None when the promotion template is missing: promotion then stays off, paid ads on.
PromotSystemManagers* Hub() { return PromotSystemManagers::Instance(); }
// Gives callers a flag to read even without a hub: a shared, default-made one.
const PromotSystem::PromotResponseBodyPromotFlag& HubFlag() {
    static const PromotSystem::PromotResponseBodyPromotFlag none;
    PromotSystemManagers* hub = Hub();
    return hub ? hub->promotFlag : none;
}
bool HubPromotes() { return Hub() && Hub()->enablePromot(); }
}  // namespace

const char* Name(SDKManager::InterstitialAdsType type) {
    switch (type) {
        case SDKManager::InterstitialAdsType::InterstitialHouseAd: return "InterstitialHouseAd";
        case SDKManager::InterstitialAdsType::InterstitialAd: return "InterstitialAd";
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd: return "FullScreenInterstitialHouseAd";
    }
    return "";
}

void SDKManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("showHouseAdWhileNoInterstitialAds", showHouseAdWhileNoInterstitialAds);
    v.Field("isAdBannerOpen", isAdBannerOpen);
    v.Field("isAdInterstitialOpen", isAdInterstitialOpen);
    v.Field("publisherInfos", publisherInfos);
    v.Field("appInfos", appInfos);
}

SDKManager* SDKManager::existing() { return Current().Get(); }

// Tries the held handle, then a component already in the scene, then a newly made object. Making
// happens at most once until the shutdown hook sets firstInit again, so after the made facade is
// destroyed this returns null unless another one is found. Callers must allow for null.
SDKManager* SDKManager::Instance() {
    if (!Current()) {
        if (SDKManager* found = engine::FindObjectOfType<SDKManager>()) {
            Current() = engine::Handle<SDKManager>(found);
            firstInit = false;
        }
    }
    if (!Current() && firstInit) {
        // Cleared before anything is made, so an Instance() call from code that runs during the
        // making cannot start a second one.
        firstInit = false;
        engine::GameObject* go = nullptr;
        if (engine::Resources::Exists("SDKManager")) {
            if (auto found = engine::Resources::Load("SDKManager")) go = engine::Instantiate(*found);
        }
        if (!go) {
            engine::Log::Warning("SDKManager: no template \"SDKManager\" in the resources; made bare, without app "
                                 "and publisher infos");
            go = engine::GameObject::Create("SDKManager");
            SDKManager* bare = go->AddComponent<SDKManager>();
            // Empty infos: the rate-me key keeps working, and empty links say so when opened.
            if (bare) {
                bare->appInfos = engine::Handle<AppInfos>(go->AddComponent<AppInfos>());
                bare->publisherInfos = engine::Handle<PublisherInfos>(go->AddComponent<PublisherInfos>());
            }
        }
        go->SetName("SDKManager");
        // Awake may have set the handle already, so it is filled only while still empty.
        if (SDKManager* made = go->GetComponent<SDKManager>(); made && !Current()) Current() = engine::Handle<SDKManager>(made);
    }
    return Current().Get();
}

void SDKManager::Awake() {
    // A second facade destroys its whole object and returns before it touches the switches or the
    // services. OnDestroy then leaves the handle alone, because it points to the first facade.
    if (Current() && Current().Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Current() = engine::Handle<SDKManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    if (PromotSystemManagers* hub = Hub()) hub->Init(DeviceInfo::GetLocationZoneName(), DeviceInfo::GetLanguage());
    // The field's own value is the default: with no stored key, true goes in as 1 and comes back
    // as true, while a stored 0 turns the banner off.
    isAdBannerOpen = engine::PlayerPrefs::GetInt(kBannerKey, isAdBannerOpen ? 1 : 0) != 0;
    isAdInterstitialOpen = engine::PlayerPrefs::GetInt(kInterstitialKey, isAdInterstitialOpen ? 1 : 0) != 0;
    AnalyticsSington::Sington();
    MediationAdsManagers::Instance();
    Hub();
    PromotMoreGamesList::Instance();
    engine::GameObject* actions = engine::GameObject::Create("AppVersionAction");
    engine::DontDestroyOnLoad(actions);
    actions->AddComponent<AppVersionAction>();
}

void SDKManager::OnDestroy() {
    if (Current().Get() == this) Current() = {};
}

void SDKManager::Update() { CheckPromotBannerState(specialPromotBannerOptionBanenr.Get()); }

// A missing hub counts as permission for the three paid kinds, but as a refusal for the more-games
// interstitial.
bool SDKManager::CheckIfEnableCashAd_Banner() const { return !Hub() || Hub()->enableCashAd_Banner(); }
bool SDKManager::CheckIfEnableCashAd_Interstitial() const { return !Hub() || Hub()->enableCashAd_Interstitial(); }
bool SDKManager::CheckIfEnableCashAd_RewardVideo() const { return !Hub() || Hub()->enableCashAd_RewardVideo(); }
bool SDKManager::CheckIfEnableMoregameInterstitial() const { return Hub() && Hub()->enableMoreGameInsterstitial(); }

bool SDKManager::IsInterstitialHouseAdReady() const { return Hub() && Hub()->IsPromotInterstitialReady(); }
bool SDKManager::IsFullScreenInterstitialHouseAdReady() const { return Hub() && Hub()->IsPromotFullScreenInterstitialReady(); }
bool SDKManager::IsInterstitialAdReady() const {
    return CheckIfEnableCashAd_Interstitial() && MediationAdsManagers::IsInterstitialAdReady();
}
bool SDKManager::IsRewardAdReady() const { return CheckIfEnableCashAd_RewardVideo() && MediationAdsManagers::IsRewardAdReady(); }
bool SDKManager::IsBannerAdReady() const {
    // The server's switch is asked first, and the adapter only if one already exists.
    return CheckIfEnableCashAd_Banner() && MediationAdsManagers::existing() && MediationAdsManagers::IsBannerAdReady();
}
bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const {
    return CheckIfEnableCashAd_Banner() && MediationAdsManagers::existing() && MediationAdsManagers::IsBannerAdReady(options);
}

void SDKManager::LogSwitch(const char* operation) const {
    engine::Log::Info(std::string("SDKManager - ") + operation + "()" + " Fired");
}

// Stores the choice for later runs, as Awake reads the same key. Banner components react when
// FreashSDKComponents is called, while a promotion banner on screen is hidden by the next Update.
void SDKManager::CloseAdBannerAllTheTime() {
    engine::PlayerPrefs::SetInt(kBannerKey, 0);
    LogSwitch("CloseAdBannerAllTheTime");
    isAdBannerOpen = false;
}
void SDKManager::OpenAdBannerAllTheTime() {
    engine::PlayerPrefs::SetInt(kBannerKey, 1);
    LogSwitch("OpenAdBannerAllTheTime");
    isAdBannerOpen = true;
}
void SDKManager::CloseAdInterstitialAllTheTime() {
    engine::PlayerPrefs::SetInt(kInterstitialKey, 0);
    LogSwitch("CloseAdInterstitialAllTheTime");
    isAdInterstitialOpen = false;
}
void SDKManager::OpenAdInterstitialAllTheTime() {
    engine::PlayerPrefs::SetInt(kInterstitialKey, 1);
    LogSwitch("OpenAdInterstitialAllTheTime");
    isAdInterstitialOpen = true;
}

void SDKManager::FreashSDKComponents() {
    // Handles are collected before the first call because a FreashData may destroy other
    // components; one that has gone by its turn is skipped.
    std::vector<engine::Handle<SDKComponent>> all;
    for (SDKComponent* c : engine::FindObjectsOfType<SDKComponent>()) all.emplace_back(c);
    for (auto& h : all)
        if (h) engine::Guarded("SDKComponent.FreashData", h.Get(), [&] { h->FreashData(); });
}

void SDKManager::WatchRewardAd(SDKComponent* target) {
    if (!IsRewardAdReady()) {
        engine::Log::Info("ignore WatchRewardAd action while reward ad didn't ready yet.");
        return;
    }
    // One target is held at a time, so a second call before the payout replaces the first and gets
    // the callback in its place.
    rewardResultMessTarget = engine::Handle<SDKComponent>(target);
    // The video may finish after the facade is gone, so the callback tests a handle instead of
    // holding a bare this.
    engine::Handle<SDKManager> self(this);
    MediationAdsManagers::Instance()->ShowRewardAd([self] {
        if (self) self->WatchRewardAdComplete();
    });
}

void SDKManager::WatchRewardAdComplete() {
    // The target can disappear while the video plays; then an error is logged and no component is
    // called back.
    if (SDKComponent* target = rewardResultMessTarget.Get()) {
        engine::Guarded("SDKComponent.OnRewardAdCompleted", target, [&] { target->OnRewardAdCompleted(); });
        return;
    }
    engine::Log::Error("Null Error rewardResultMessTarget" + std::to_string(engine::Time::time()));
}

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    // The splash list answers for itself; for the other dialog type the hub's loaded game list
    // decides.
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        return list && list->readyToShow();
    }
    return Hub() && Hub()->hasLoadPromotGameList();
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    // An empty keyWrod skips the analytics; a key such as "menu" is counted as "menu tap times
    // {0}".
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    // Without a hub or a loaded game list there is nothing to list, so the publisher page opens
    // even if publisherPageFlag is false.
    if (publisherPageFlag || !Hub() || !Hub()->hasLoadPromotGameList())
        GoToPublisherPage();
    else
        OpenGameList(dialogType);
}

void SDKManager::OpenGameList(MoreGameDialogType dialogType) {
    engine::Log::Info("OpenGameList");
    if (!HubPromotes()) return;
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        engine::Handle<SDKManager> self(this);
        // Serves both as a callback for the list and as the direct fall-back when there is no
        // list. It holds a handle because the list may call it later.
        auto openPublisher = [self] {
            if (self) self->GoToPublisherPage();
        };
        if (PromotMoreGamesList* list = PromotMoreGamesList::Instance())
            list->ShowAndCheck(nullptr, openPublisher, false, false, false);
        else
            openPublisher();
    } else {
        Hub()->OpenPromotMoreGames(false);
    }
}

void SDKManager::GoToPublisherPage() {
    // The hub's window needs both an account_url and promotion switched on. HubPromotes() also
    // establishes that the hub exists for the call at the end.
    if (HubFlag().account_url.empty() || !HubPromotes()) {
        if (PublisherInfos* p = publisherInfos.Get())
            p->GoToPublisherPage();
        else
            engine::Log::Error("SDKManager: no PublisherInfos on the facade; the publisher page cannot be opened");
        return;
    }
    Hub()->OpenPromotMoreGames(true);
}

void SDKManager::ShowGameRatePage() {
    if (HubFlag().game_url.empty()) {
        if (AppInfos* a = appInfos.Get())
            a->ShowGameRatePage();
        else
            engine::Log::Error("SDKManager: no AppInfos on the facade; the rate page cannot be opened");
        return;
    }
    // On this path the hub opens the store page and AppInfos does not, so the rate-me mark is set
    // by hand: through AppInfos, or as 1 under the default key, the value IsRatemeDisabled
    // compares with.
    if (AppInfos* a = appInfos.Get())
        a->SetRatemeDisabled(true);
    else
        engine::PlayerPrefs::SetInt(AppInfos::kDefaultRatemeKey, 1);
    Hub()->OpenGameMarketPage();
}

std::string SDKManager::GetGameMarketUrl() {
    // The hub's link wins, then the one from AppInfos, and last a link built from the
    // application's identifier.
    if (!HubFlag().game_url.empty()) return HubFlag().game_url;
    if (AppInfos* a = appInfos.Get()) return a->GetGameMarketUrl();
    return AppInfos::MarketUrlOf(engine::Application::identifier());
}

bool SDKManager::IsRatemeDisabled() const {
    if (AppInfos* a = appInfos.Get()) return a->IsRatemeDisabled();
    return engine::PlayerPrefs::GetInt(AppInfos::kDefaultRatemeKey, 0) == 1;
}

void SDKManager::ResetRateme() {
    if (AppInfos* a = appInfos.Get())
        a->ResetRateme();
    else
        engine::PlayerPrefs::SetInt(AppInfos::kDefaultRatemeKey, 0);
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (PublisherInfos* p = publisherInfos.Get())
        p->OpenTwitterWebsite();
    else
        engine::Log::Error("SDKManager: no PublisherInfos on the facade; the Twitter page cannot be opened");
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (PublisherInfos* p = publisherInfos.Get())
        p->OpenFacebookWebsite();
    else
        engine::Log::Error("SDKManager: no PublisherInfos on the facade; the Facebook page cannot be opened");
}
