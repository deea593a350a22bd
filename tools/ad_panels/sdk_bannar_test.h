#pragma once
// The banner test panel: drop-downs choose the size, the edge and the promotion option of one
// banner component, which then loads its banner again.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "services/sdk_banner_ad_component.h"
#include "ui/drop_down_item.h"

class SDKBannarTest : public engine::Component {
    ENGINE_COMPONENT(SDKBannarTest)
public:
    // Shown while the server allows only the promotion banner.
    static constexpr const char* kPaidBannerOffTip = "变现横幅广告已关闭。只允许 使用 强制自宣横幅广告";

    engine::Handle<SDKBannerAdComponent> bannerAdLoader;
    std::vector<engine::Handle<Lumisk::Widget::DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Handle<Lumisk::Widget::DropDownItem>> positionTypeItemList;
    std::vector<engine::Handle<Lumisk::Widget::DropDownItem>> bannerPromotOptionTypeItemList;
    std::vector<std::string> bannerSizeTypes;
    std::vector<std::string> positionTypes;

    void InitFoldItems();
    void ChangeBannerSizeType(Lumisk::Widget::DropDownItem* item);
    void ChangeLayoutPosition(Lumisk::Widget::DropDownItem* item);
    void ChangeBannerPromotOptionType(Lumisk::Widget::DropDownItem* item);
    void CloseBannerAd();
    void ShowBannerAd();

    void Start() override { InitFoldItems(); }
    void VisitFields(engine::FieldVisitor& v) override;
};
