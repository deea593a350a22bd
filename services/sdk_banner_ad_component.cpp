/*
 * Ties a component's life to the banner calls of SDKManager: Start loads or shows, OnDisable
 * closes, and FreashData does one or the other by the facade's banner switch. Update watches the
 * server's switch for paid banners and moves the component over to the promotion banner. The
 * static hasInitAdBanner is shared by all such components and is cleared at shutdown.
 */
#include "services/sdk_banner_ad_component.h"

#include "engine/runtime/engine_loop.h"
#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(SDKBannerAdComponent, "SDKBannerAdComponent", SDKComponent,
                          ENGINE_METHOD(SDKBannerAdComponent, LoadBannerAd), ENGINE_METHOD(SDKBannerAdComponent, CloseBanner))

namespace {
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { SDKBannerAdComponent::hasInitAdBanner = false; });
}  // namespace

void SDKBannerAdComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("destroyToClose", destroyToClose);
    v.Field("promotBannerOption", promotBannerOption);
    v.Record("ShowOption", ShowOption);
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
    SDKManager* facade = SDKManager::existing();
    return facade && facade->IsBannerAdReady(ShowOption);
}

void SDKBannerAdComponent::Start() { LoadBannerAd(); }
void SDKBannerAdComponent::OnDisable() { CloseBanner(); }

void SDKBannerAdComponent::Update() {
    SDKManager* facade = SDKManager::existing();
    // Acts once per component, since the option is ForcePromotBanner afterwards and nothing here
    // sets it back.
    if (facade && promotBannerOption != PromotBannerOption::ForcePromotBanner && !facade->CheckIfEnableCashAd_Banner()) {
        CloseBanner();
        promotBannerOption = PromotBannerOption::ForcePromotBanner;
        LoadBannerAd();
    }
}

void SDKBannerAdComponent::FreashData() {
    SDKManager* facade = SDKManager::existing();
    if (facade && facade->isAdBannerOpen)
        LoadBannerAd();
    else
        CloseBanner();
}

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* facade = SDKManager::Instance();
    if (!facade) return;
    if (promotBannerOption != PromotBannerOption::ForcePromotBanner && !facade->CheckIfEnableCashAd_Banner())
        promotBannerOption = PromotBannerOption::ForcePromotBanner;
    // Before the first load has been asked for, readiness is not even checked; later a ready
    // banner is shown without loading again.
    if (hasInitAdBanner && facade->IsBannerAdReady(ShowOption)) {
        facade->ShowBannerAd(ShowOption);
    } else {
        hasInitAdBanner = true;
        facade->LoadBannerAd(ShowOption, false);
    }
    // Comes after the option is settled above, because the facade ignores a component whose option
    // is still None.
    facade->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    // A component that is disabled late must not make a new facade just to close a banner.
    SDKManager* facade = SDKManager::existing();
    if (!facade) return;
    if (destroyToClose) {
        facade->DestroyBannerAd();
        facade->LoadBannerAd(ShowOption, true);
    } else {
        facade->HideBannerAd();
    }
    facade->RemoveSpecialPromotBannerOptionComponent(this);
}
