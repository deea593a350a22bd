// The facade's banner control: the paid banner through the adapter, and the promotion banner in
// its place while the paid one loads or where a banner component asks for it.

#include "promotion/views/promot_system_managers.h"
#include "services/mediation_ads_managers.h"
#include "services/sdk_banner_ad_component.h"
#include "services/sdk_manager.h"

using PromotSystem::PromotSystemManagers;

namespace {
double Now() { return engine::Time::realtimeSinceStartup(); }
const char* Flag(bool b) { return b ? "True" : "False"; }

// The state check runs each frame, so the hub is told to hide only while its banner is showing.
void HidePromotBannerIfShowing() {
    if (PromotSystemManagers::IsInShowingBanner()) PromotSystemManagers::existing()->HideBannerAd();
}
}  // namespace

void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
    engine::Log::Info(engine::Format("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", Flag(isAdBannerOpen), Flag(hide), Now()));
    // The switch is tested after the log line, so a refused call still leaves a trace with the
    // switch's value.
    if (!isAdBannerOpen) return;
    if (MediationAdsManagers* adapter = MediationAdsManagers::Instance()) adapter->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
    engine::Log::Info(engine::Format("ShowBanner : {0} --> Time :{1}", Flag(isAdBannerOpen), Now()));
    if (!isAdBannerOpen) return;
    if (MediationAdsManagers* adapter = MediationAdsManagers::Instance()) adapter->ShowBannerAd(options);
}

// Hiding and destroying do not look at isAdBannerOpen, so a paid banner can still be taken down
// after the switch is turned off.
void SDKManager::HideBannerAd() {
    engine::Log::Info(engine::Format("HideBannerAd : --> Time :{0}", Now()));
    if (MediationAdsManagers* adapter = MediationAdsManagers::Instance()) adapter->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    engine::Log::Info(engine::Format("DestroyBannerAd : --> Time :{0}", Now()));
    if (MediationAdsManagers* adapter = MediationAdsManagers::Instance()) adapter->DestroyBannerAd();
}

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::GameObject* previous = specialPromotBannerOptionBanenr.Get();
    engine::Log::Info(engine::Format("AddSpecialPromotBannerOption :{0} {1} --> Time :{2}", static_cast<int>(target->promotBannerOption),
                                     previous ? previous->name() : std::string(" null"), Now()));
    // A component with option None claims nothing, and the present holder keeps its lock.
    if (target->promotBannerOption == SDKBannerAdComponent::PromotBannerOption::None) return;
    // The holder it replaces no longer keeps the paid banner away.
    if (previous && previous != target->gameObject()) UnLockBanner(previous);
    specialPromotBannerOptionBanenr = engine::Handle<engine::GameObject>(target->gameObject());
    LockBanner(target->gameObject());
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::GameObject* holder = specialPromotBannerOptionBanenr.Get();
    engine::Log::Info(engine::Format("RemoveSpecialPromotBannerOption {0} {1} --> Time :{2}", static_cast<int>(target->promotBannerOption),
                                     holder ? holder->name() : std::string(" null"), Now()));
    // Only the holder gives up the lock; another component that closes leaves it in place. The
    // comparison is by game object, so components on the same object count as one holder.
    if (holder && holder == target->gameObject()) {
        UnLockBanner(holder);
        specialPromotBannerOptionBanenr = {};
    }
}

// Locks the paid banner in the name of item and hides the promotion banner too;
// CheckPromotBannerState shows the latter again once it is ready.
void SDKManager::LockBanner(engine::GameObject* item) {
    MediationAdsManagers::LockBanner(item);
    if (PromotSystemManagers* hub = PromotSystemManagers::Instance()) hub->HideBannerAd();
}

void SDKManager::UnLockBanner(engine::GameObject* item) { MediationAdsManagers::UnLockBanner(item); }

// Brings promotOptions in line with the paid banner's place and size, and tells whether they
// already agreed. Any position other than TOP becomes Botton. The options are overwritten in
// either case, so a second call with the same arguments returns true.
bool SDKManager::CheckBannerOptions(MediationBannerPosition position, PromotSystem::PromotBannerType size,
                                    PromotSystem::PromotBannerShowOptions& promotOptions) {
    PromotSystem::PromotBannerShowOptions mirrored(
        position == MediationBannerPosition::TOP ? PromotSystem::PromotBannerPosition::Top : PromotSystem::PromotBannerPosition::Botton,
        size);
    bool same = promotOptions == mirrored;
    promotOptions = mirrored;
    return same;
}

// Decides, on each Update of the facade, whether the promotion banner stands in for the paid one.
// It does so while the paid banner is loading, or while holder has the only lock on it; on the
// other paths it is hidden.
void SDKManager::CheckPromotBannerState(engine::GameObject* holder) {
    SDKManager* facade = existing();
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    if (!facade || !facade->isAdBannerOpen || !MediationAdsManagers::IsWantShowShowBanner()) {
        HidePromotBannerIfShowing();
        return;
    }
    // While the paid banner is still loading the locks do not matter, and the promotion banner may
    // fill the gap even without a holder.
    if (!MediationAdsManagers::IsWaitingLoadingBanner()) {
        if (!holder) {
            HidePromotBannerIfShowing();
            return;
        }
        // Nothing to put in its place yet and paid banners are allowed, so the holder's lock is
        // lifted and the paid banner may appear meanwhile. The lock is taken again below once the
        // promotion banner is ready.
        if (!(hub && hub->IsPromotBannerReady()) && facade->CheckIfEnableCashAd_Banner()) {
            UnLockBanner(holder);
            HidePromotBannerIfShowing();
            return;
        }
        if (!MediationAdsManagers::CheckIsLockBanner()) {
            LockBanner(holder);
        } else if (!MediationAdsManagers::CheckIsOnlyLockBySpecialItem(holder)) {
            HidePromotBannerIfShowing();
            return;
        }
    }
    bool same = CheckBannerOptions(MediationAdsManagers::preBannerPosition(), MediationAdsManagers::preBannerSize(),
                                   PromotSystemManagers::preBannerShowOptions);
    // Showing is repeated only after a change of place or size, or when nothing is on screen;
    // otherwise each frame would show the banner anew.
    if (same && PromotSystemManagers::IsInShowingBanner()) return;
    if (hub && hub->IsPromotBannerReady()) hub->ShowBannerAd();
}
