#pragma once
// The promotion test panel: re-initialises the hub for another platform or bundle, switches the
// culling of installed games, tries the more-games list with its success and failure tips, the
// promotion banner through an ad-layer banner component and the house-ad interstitial, and opens
// a typed mail link.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "promotion/views/promot_system_managers.h"
#include "services/sdk_banner_ad_component.h"
#include "ui/drop_down_item.h"

namespace PromotSystem {

class PromotSystemDemo : public engine::Component {
    ENGINE_COMPONENT(PromotSystemDemo)
public:
    engine::Handle<engine::InputField> startHead;
    engine::Handle<engine::InputField> targetEmail;
    engine::Handle<Lumisk::Widget::DropDownItem> bundleDrowDown;
    engine::Handle<engine::InputField> bundleInput;
    engine::Handle<Lumisk::Widget::DropDownItem> platform;
    engine::Handle<PromotSystemManagers> manager;
    engine::Handle<Lumisk::Widget::DropDownItem> bannerType;
    engine::Handle<Lumisk::Widget::DropDownItem> bannerPosition;
    engine::Handle<SDKBannerAdComponent> bannerAdItem;
    engine::Handle<engine::Toggle> CullInstallFlagToggle;

    void InitItems();
    void ChangePlatform(Lumisk::Widget::DropDownItem* evt);
    void Init();
    void AddBundle();
    void ChangeBundle(Lumisk::Widget::DropDownItem* evt);
    void ChangeBundle(const std::string& bundle);
    void ChangeBannerType(Lumisk::Widget::DropDownItem* evt);
    void ChangeBannerPosition(Lumisk::Widget::DropDownItem* evt);
    void CheckReload();
    void HideBannerAd();
    void ShowBannerAd();
    void ShowInterstitialAds();
    void SendEmail();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(const std::string& info);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine InitItemsLater();
    PromotSystemManagers* hub();
    bool wired_ = false;  // the controls' listeners, added once however often they are filled
};

}  // namespace PromotSystem
