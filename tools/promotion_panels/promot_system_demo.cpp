/*
 * Fills a panel of controls from the hub and the banner component, then turns each change of a
 * control into a call on one of them. Start waits a second before InitItems fills the controls and
 * attaches their listeners. A platform or bundle choice is stored in the hub, which is then
 * initialised again; a banner size or position is stored in ShowOption, and the banner is closed
 * and loaded anew. The more-games, interstitial and mail methods don't depend on that filling.
 */
#include "tools/promotion_panels/promot_system_demo.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"
#include "engine/core/time.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/message_box.h"
#include "services/sdk_manager.h"
#include "tools/promotion_panels/typed_link.h"

namespace PromotSystem {

using Lumisk::Widget::DropDownItem;

ENGINE_REGISTER_COMPONENT(PromotSystemDemo, "PromotSystem.PromotSystemDemo", engine::Component,
                          ENGINE_METHOD(PromotSystemDemo, InitItems), ENGINE_METHOD(PromotSystemDemo, Init),
                          ENGINE_METHOD(PromotSystemDemo, AddBundle), ENGINE_METHOD(PromotSystemDemo, HideBannerAd),
                          ENGINE_METHOD(PromotSystemDemo, ShowBannerAd), ENGINE_METHOD(PromotSystemDemo, ShowInterstitialAds),
                          ENGINE_METHOD(PromotSystemDemo, SendEmail),
                          ENGINE_METHOD(PromotSystemDemo, MoreGamesList_InitWithCheckTimeout),
                          ENGINE_METHOD(PromotSystemDemo, MoreGameList_ShowWithDelay))
ENGINE_SCENE_CALL(PromotSystemDemo, MoreGameList_ShowAndCheck, bool)

void PromotSystemDemo::VisitFields(engine::FieldVisitor& v) {
    v.Field("startHead", startHead);
    v.Field("targetEmail", targetEmail);
    v.Field("bundleDrowDown", bundleDrowDown);
    v.Field("bundleInput", bundleInput);
    v.Field("platform", platform);
    v.Field("bannerType", bannerType);
    v.Field("bannerPosition", bannerPosition);
    v.Field("bannerAdItem", bannerAdItem);
    v.Field("CullInstallFlagToggle", CullInstallFlagToggle);
}

// Looks the hub up again whenever the handle is empty, so the panel still finds one that appears
// after Start. The result can be null, which is why callers test it.
PromotSystemManagers* PromotSystemDemo::hub() {
    if (!manager) manager = PromotSystemManagers::Instance();
    return manager.Get();
}

void PromotSystemDemo::Start() {
    manager = PromotSystemManagers::Instance();
    StartCoroutine(InitItemsLater());
}

engine::Routine PromotSystemDemo::InitItemsLater() {
    // The wait runs on real time, so a paused or slowed game clock does not hold the filling back.
    co_await engine::WaitForSecondsRealtime(1);
    InitItems();
}

void PromotSystemDemo::InitItems() {
    PromotSystemManagers* h = hub();
    if (!h) return;
    // InitItems can be called again to refresh the controls, and a second listener would run each
    // change twice. Returning without a hub leaves wired_ false, so a later call still attaches
    // them; a control must be assigned by the first pass that finds a hub.
    const bool wire = !wired_;
    wired_ = true;
    if (platform) {
        platform->Init(h->platform);
        if (wire) platform->ValueChangeEvent.Add(this, [this](DropDownItem* d) { ChangePlatform(d); });
    }
    if (bundleDrowDown) {
        std::vector<std::string> bundles = bundleDrowDown->itemList;
        const std::string current = h->bundle();
        // A bundle in use but not listed goes to the front, so the current value is always among
        // the choices: {a, b} with current c becomes {c, a, b}.
        if (std::find(bundles.begin(), bundles.end(), current) == bundles.end()) bundles.insert(bundles.begin(), current);
        bundleDrowDown->Init(bundles, current);
        if (wire) bundleDrowDown->ValueChangeEvent.Add(this, [this](DropDownItem* d) { ChangeBundle(d); });
    }
    if (bannerType) {
        // With a banner component the control starts from its present size; without one it shows
        // just the names, and ChangeBannerType then ignores a choice.
        if (bannerAdItem) bannerType->Init(bannerAdItem->ShowOption.Size);
        else bannerType->Init(DropDownItem::GetEnumStringList<PromotBannerType>());
        if (wire) bannerType->ValueChangeEvent.Add(this, [this](DropDownItem* d) { ChangeBannerType(d); });
    }
    if (bannerPosition) {
        if (bannerAdItem) bannerPosition->Init(bannerAdItem->ShowOption.Position);
        else bannerPosition->Init(DropDownItem::GetEnumStringList<MediationBannerPosition>());
        if (wire) bannerPosition->ValueChangeEvent.Add(this, [this](DropDownItem* d) { ChangeBannerPosition(d); });
    }
    if (CullInstallFlagToggle) {
        // Set silently, so that refreshing the panel does not write the flag back to the hub
        // through the listener.
        CullInstallFlagToggle->SetIsOnWithoutNotify(h->cullInstalledGames());
        if (wire) CullInstallFlagToggle->onValueChanged().Add(this, [this](bool flag) {
            // The hub is fetched at the time of the change, not captured, because the one used for
            // filling may be gone by then.
            if (PromotSystemManagers* target = hub()) target->SetCullInstallFlag(flag);
        });
    }
}

void PromotSystemDemo::ChangePlatform(DropDownItem* evt) {
    PromotSystemManagers* h = hub();
    if (!evt || !h) return;
    // Starts from the present platform and is stored only if the control yields a valid value, so
    // a failed conversion neither alters the hub nor initialises it again.
    PromotPlatformType chosen = h->platform;
    if (!evt->TryGetEnumValue(chosen)) return;
    h->platform = chosen;
    Init();
}

void PromotSystemDemo::Init() {
    if (PromotSystemManagers* h = hub()) h->Init(true);
}

void PromotSystemDemo::AddBundle() {
    if (!bundleInput || !bundleDrowDown) return;
    const std::string typed = bundleInput->text();
    // Text of nothing but spaces and tabs counts as empty. Other text is kept exactly as typed, so
    // "a" and " a" become two entries.
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        engine::Log::Error("AddBundle: type a bundle first");
        return;
    }
    std::vector<std::string> bundles = bundleDrowDown->itemList;
    if (std::find(bundles.begin(), bundles.end(), typed) == bundles.end()) bundles.push_back(typed);
    // The control's own value is handed back, so the new bundle is offered but not selected.
    bundleDrowDown->Init(bundles, bundleDrowDown->Value());
}

void PromotSystemDemo::ChangeBundle(DropDownItem* evt) {
    if (evt) ChangeBundle(evt->Value());
}

void PromotSystemDemo::ChangeBundle(const std::string& bundle) {
    PromotSystemManagers* h = hub();
    if (!h) return;
    // The bundle has to be set before Init, so that the hub starts again with the new one.
    h->SetBundle(bundle);
    h->Init(true);
}

void PromotSystemDemo::ChangeBannerType(DropDownItem* evt) {
    if (!evt || !bannerAdItem) return;
    PromotBannerType size = bannerAdItem->ShowOption.Size;
    if (!evt->TryGetEnumValue(size)) return;
    bannerAdItem->ShowOption.Size = size;
    CheckReload();
}

void PromotSystemDemo::ChangeBannerPosition(DropDownItem* evt) {
    if (!evt || !bannerAdItem) return;
    MediationBannerPosition position = bannerAdItem->ShowOption.Position;
    if (!evt->TryGetEnumValue(position)) return;
    bannerAdItem->ShowOption.Position = position;
    CheckReload();
}

// Both callers store the new option first; the banner shown with the old one is closed before the
// load that uses the new.
void PromotSystemDemo::CheckReload() {
    if (!bannerAdItem) return;
    bannerAdItem->CloseBanner();
    bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::HideBannerAd() {
    if (bannerAdItem) bannerAdItem->CloseBanner();
}

void PromotSystemDemo::ShowBannerAd() {
    if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::ShowInterstitialAds() {
    if (SDKManager* ads = SDKManager::Instance()) ads->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void PromotSystemDemo::SendEmail() {
    // The two texts are joined with nothing between them, so the scheme and its colon must be
    // typed. A missing field counts as empty, and if both are missing the empty link is refused
    // for want of a colon.
    const std::string link = (startHead ? startHead->text() : std::string()) + (targetEmail ? targetEmail->text() : std::string());
    engine::Log::Info("SendEmail:" + link + " --> Time " + engine::Format("{0}", engine::Time::time()));
    // The texts are typed by whoever holds the device, so only mail and web links leave it.
    std::string refusal;
    if (!TypedLink::Open(link, &refusal)) engine::Log::Error("SendEmail: not opened: " + refusal);
}

void PromotSystemDemo::MoreGamesList_InitWithCheckTimeout() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        engine::Log::Error("Null Promot MoreGames List");
        return;
    }
    engine::Log::Error("MoreGamesList_InitWithCheckTimeout");
    list->InitWithCheckTimeout();
}

void PromotSystemDemo::MoreGameList_ShowWithDelay() {
    // This method puts no wait between the two calls: the list is asked to show right after its
    // initialisation has been started.
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void PromotSystemDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        engine::Log::Error("Null Promot MoreGames List");
        return;
    }
    const std::string flag = forceTimeOut ? "True" : "False";
    engine::Log::Error("MoreGameList_ShowAndCheck,  forceTimeOut" + flag);
    const std::string header = "Show MoreGameList With forceTimeOut:" + flag;
    // The callbacks may run after this panel is destroyed. They test the handle instead of using a
    // bare this, and then simply show no tip.
    engine::Handle<PromotSystemDemo> self(this);
    list->ShowAndCheck(
        [self, header] {
            if (self) self->ShowTip(header + " Success");
        },
        [self, header] {
            if (self) self->ShowTip(header + " Fail");
        },
        forceTimeOut, false, false);
}

void PromotSystemDemo::ShowTip(const std::string& info) {
    MessageBox::ShowTip(info, "OK", [] { MessageBox::CloseCurrent(); });
}

}  // namespace PromotSystem
