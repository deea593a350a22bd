// The hub's face to the rest of the program: the server's switches, the house ads, the banner
// with its options and locks, the more-games window, the store pages and the on-screen flags.

#include <algorithm>

#include "promotion/data/promot_platform.h"
#include "promotion/views/promot_banner.h"
#include "promotion/views/promot_full_screen_interstital.h"
#include "promotion/views/promot_interstital.h"
#include "promotion/views/promot_moregames.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {
namespace {
// Puts the hub's flags and display units behind simple calls: switches are read from promotFlag,
// interstitials are displayed when ready, and market pages are opened. The banner has the most
// state. ShowBannerAd redisplays the loaded banner or stores new options and loads one, then hides
// it if a lock or disabled promotion applies. isBannerWantShowNow survives a lock, so releasing
// the last lock brings the banner back, while HideBannerAd and DestroyBannerAd clear it.
const char* TrueFalse(bool on) { return on ? "True" : "False"; }
}  // namespace

// The three cash ad switches are read without enablePromot(), so switching promotion off does not
// switch them off. The offer wall and the more-games interstitial need both.
bool PromotSystemManagers::enableCashAd_Banner() const {
    return PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_cash_ad_banner, true);
}
bool PromotSystemManagers::enableCashAd_Interstitial() const {
    return PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_cash_ad_interstitial, true);
}
bool PromotSystemManagers::enableCashAd_RewardVideo() const {
    return PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_cash_ad_rewardedvideo, true);
}
bool PromotSystemManagers::enableOfferWall() const {
    return enablePromot() && PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_offerwall, true);
}
bool PromotSystemManagers::enableMoreGameInsterstitial() const {
    return enablePromot() && PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_moregame_interstitial, true);
}

bool PromotSystemManagers::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    return promotFlag.CheckAllowInterstitialAd(adPosition);
}

bool PromotSystemManagers::InShowingPromotMoregames() const { return IsInDisplaying(currentPromotMoregames); }

bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const {
    return IsInDisplaying(currentPromotInterstital) || IsInDisplaying(currentPromotFullScreenInterstital);
}

// Asking for readiness is more than a query: with an empty ready list it rescans the games. If
// none is ready the request is just logged and not remembered.
void PromotSystemManagers::ShowInterstitialAds() {
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log(std::string("enablePromot:") + TrueFalse(enablePromot()) + " --> IsPromotInterstitialReady:" + TrueFalse(ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotInterstital);
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log(std::string("enablePromot:") + TrueFalse(enablePromot()) +
                     " --> IsPromotFullScreenInterstitialReady:" + TrueFalse(ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotFullScreenInterstital);
}

bool PromotSystemManagers::OpenGameMarketPage() { return PromotPlatform::OpenMarketPage(promotFlag.game_url); }

bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    bool result = false;
    if (isPublisher) {
        result = PromotPlatform::OpenMarketPage(promotFlag.account_url);
    } else {
        // A missing template has been logged; the window was not opened, so say so.
        result = PromotItem::CheckAndCreate(currentPromotMoregames, true) != nullptr;
    }
    PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + TrueFalse(isPublisher) + " -> result :" + TrueFalse(result));
    return result;
}

// Goes through existing(), so asking about the banner never creates a hub from the template.
bool PromotSystemManagers::bannerLoaded() {
    PromotSystemManagers* hub = existing();
    return hub && hub->IsPromotBannerReady();
}

// The lock test also drops dead locks, so this query can shorten lockBannerItems.
bool PromotSystemManagers::IsInShowingBanner() {
    PromotSystemManagers* hub = existing();
    return isBannerWantShowNow && hub && bannerLoaded() && !hub->CheckIsLockBanner() && hub->currentPromotBannerItem;
}

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& requested) {
    const PromotBannerShowOptions options = requested;  // may be preBannerShowOptions itself
    isBannerWantShowNow = true;
    // Reuse needs a banner object, a ready game and unchanged options. If one of them fails, the
    // banner is loaded again.
    if (currentPromotBannerItem && bannerLoaded() && CompareShowOptions(options, preBannerShowOptions)) {
        if (PromotBanner* banner = PromotItem::Display(currentPromotBannerItem)) banner->SetToTargetLayout(options.Size, options.Position);
    } else {
        // Stored so that the next request with equal options can take the reuse path above.
        CopyShowOptions(preBannerShowOptions, options);
        PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
    }
    // Comes last so that a locked banner is still prepared and then hidden. isBannerWantShowNow
    // stays true, which is what lets UnLockBanner show it later.
    if (CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

// With hide set, the wanted flag goes true and then false, so the banner ends up prepared but
// hidden, and a later unlock does not reveal it.
void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem);
}

void PromotSystemManagers::DestroyBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

// Locks form a set, not a counter. If A locks twice and B once, the list holds two entries; one
// unlock by A leaves B's, and B's unlock then shows the banner if it is still wanted.
void PromotSystemManagers::LockBanner(engine::GameObject* item) {
    PromotSystemManagers* hub = existing();
    if (!hub || !item) return;
    auto& locks = hub->lockBannerItems;
    if (std::any_of(locks.begin(), locks.end(), [item](const auto& lock) { return lock.Get() == item; })) return;
    PromotItem::Hide(hub->currentPromotBannerItem);
    locks.emplace_back(item);
}

void PromotSystemManagers::UnLockBanner(engine::GameObject* item) {
    PromotSystemManagers* hub = existing();
    if (!hub || !item) return;
    auto& locks = hub->lockBannerItems;
    auto found = std::find_if(locks.begin(), locks.end(), [item](const auto& lock) { return lock.Get() == item; });
    if (found == locks.end()) return;
    locks.erase(found);
    if (isBannerWantShowNow && !hub->CheckIsLockBanner()) hub->ShowBannerAd();
}

bool PromotSystemManagers::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

// A handle that no longer yields an object counts as released, so a destroyed locker cannot keep
// the banner hidden for good.
void PromotSystemManagers::ClearNullLockBannerItems() {
    std::erase_if(lockBannerItems, [](const engine::Handle<engine::GameObject>& lock) { return !lock; });
}

// Unlike DestroyBannerAd, this leaves isBannerWantShowNow and the stored options as they were.
void PromotSystemManagers::DestroyDisplayUnits() {
    PromotItem::Destroy(currentPromotBannerItem);
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    PromotItem::Destroy(currentPromotMoregames);
}

}  // namespace PromotSystem
