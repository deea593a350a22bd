#include "promotion/views/promot_system_managers.h"

#include <algorithm>

#include "engine/runtime/engine_loop.h"
#include "promotion/data/promot_platform.h"

namespace PromotSystem {
namespace {
engine::Handle<PromotSystemManagers>& Current() {
    static engine::Handle<PromotSystemManagers> current;
    return current;
}
[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        PromotSystemManagers::preBannerShowOptions = PromotBannerShowOptions();
        PromotSystemManagers::isBannerWantShowNow = false;
    });
}  // namespace

ENGINE_REGISTER_COMPONENT(PromotSystemManagers, "PromotSystem.PromotSystemManagers", engine::Component)

PromotSystemManagers* PromotSystemManagers::existing() {
    if (!Current()) Current() = engine::FindObjectOfType<PromotSystemManagers>();
    return Current().Get();
}

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (PromotSystemManagers* found = existing()) return found;
    engine::GameObject* go = engine::GameObject::Create("PromotSystemManagers");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<PromotSystemManagers>();
}

void PromotSystemManagers::Awake() {
    if (Current() && Current().Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Current() = engine::Handle<PromotSystemManagers>(this);
}

void PromotSystemManagers::OnDestroy() {
    if (Current().Get() == this) Current() = {};
}

void PromotSystemManagers::Init(const std::string& locationZoneName, const std::string& deviceLanguage) {
    locationZone = locationZoneName;
    language = deviceLanguage;
}

bool PromotSystemManagers::enableCashAd_Banner() const {
    return PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_cash_ad_banner, true);
}
bool PromotSystemManagers::enableCashAd_Interstitial() const {
    return PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_cash_ad_interstitial, true);
}
bool PromotSystemManagers::enableCashAd_RewardVideo() const {
    return PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_cash_ad_rewardedvideo, true);
}
bool PromotSystemManagers::enableMoreGameInsterstitial() const {
    return enablePromot() && PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_moregame_interstitial, true);
}

bool PromotSystemManagers::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    return promotFlag.CheckAllowInterstitialAd(adPosition);
}

void PromotSystemManagers::ShowInterstitialAds() {
    if (IsPromotInterstitialReady()) ++interstitialsShown;
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
    if (IsPromotFullScreenInterstitialReady()) ++fullScreenInterstitialsShown;
}

bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    if (isPublisher) return PromotPlatform::OpenMarketPage(promotFlag.account_url);
    ++moreGamesWindowsOpened;
    return true;
}

bool PromotSystemManagers::OpenGameMarketPage() { return PromotPlatform::OpenMarketPage(promotFlag.game_url); }

bool PromotSystemManagers::IsInShowingBanner() {
    PromotSystemManagers* hub = existing();
    return isBannerWantShowNow && hub && hub->IsPromotBannerReady();
}

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    preBannerShowOptions = options;
    isBannerWantShowNow = true;
}

void PromotSystemManagers::HideBannerAd() { isBannerWantShowNow = false; }

}  // namespace PromotSystem
