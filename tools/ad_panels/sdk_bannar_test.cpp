/*
 * Ties three groups of drop-down items to the options of one banner component. InitFoldItems, run
 * from Start, shows the component's current options and hooks one handler to each group. A handler
 * writes the choice straight into the component's own field, refreshes the group from that field
 * and has the banner loaded again. Without a banner component nothing is hooked and the handlers
 * return at once.
 */
#include "tools/ad_panels/sdk_bannar_test.h"

#include <exception>

#include "services/message_box.h"
#include "services/sdk_manager.h"

using Lumisk::Widget::DropDownItem;

ENGINE_REGISTER_COMPONENT(SDKBannarTest, "SDKBannarTest", engine::Component, ENGINE_METHOD(SDKBannarTest, CloseBannerAd),
                          ENGINE_METHOD(SDKBannarTest, ShowBannerAd))

namespace {
// Unwraps the handles into the raw pointer list that DropDownItem takes, with one entry per handle
// in the same order. The list is built afresh for each call and is not kept by the panel.
std::vector<DropDownItem*> Items(const std::vector<engine::Handle<DropDownItem>>& list) {
    std::vector<DropDownItem*> items;
    for (const auto& item : list) items.push_back(item.Get());
    return items;
}
}  // namespace

void SDKBannarTest::VisitFields(engine::FieldVisitor& v) {
    v.Field("bannerAdLoader", bannerAdLoader);
    v.Field("bannerSizeTypeItemList", bannerSizeTypeItemList);
    v.Field("positionTypeItemList", positionTypeItemList);
    v.Field("bannerPromotOptionTypeItemList", bannerPromotOptionTypeItemList);
    v.Field("bannerSizeTypes", bannerSizeTypes);
    v.Field("positionTypes", positionTypes);
}

void SDKBannarTest::InitFoldItems() {
    SDKBannerAdComponent* loader = bannerAdLoader.Get();
    if (!loader) return;
    // The listeners hold a handle to the panel and check it, so a choice made after the panel is
    // gone is ignored.
    engine::Handle<SDKBannarTest> self(this);
    DropDownItem::Init(loader->ShowOption.Size, Items(bannerSizeTypeItemList));
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerSizeType(item); },
                              Items(bannerSizeTypeItemList));
    DropDownItem::Init(loader->ShowOption.Position, Items(positionTypeItemList));
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeLayoutPosition(item); },
                              Items(positionTypeItemList));
    DropDownItem::Init(loader->promotBannerOption, Items(bannerPromotOptionTypeItemList));
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerPromotOptionType(item); },
                              Items(bannerPromotOptionTypeItemList));
}

void SDKBannarTest::ChangeBannerSizeType(DropDownItem* item) {
    SDKBannerAdComponent* loader = bannerAdLoader.Get();
    if (!loader || !item) return;
    // TryGetEnumValue receives the component's field itself, so a successful read has already
    // changed the option when the group is refreshed. The load below runs whether or not the read
    // succeeded.
    if (item->TryGetEnumValue(loader->ShowOption.Size)) DropDownItem::Init(loader->ShowOption.Size, Items(bannerSizeTypeItemList));
    loader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* item) {
    SDKBannerAdComponent* loader = bannerAdLoader.Get();
    if (!loader || !item) return;
    if (item->TryGetEnumValue(loader->ShowOption.Position))
        DropDownItem::Init(loader->ShowOption.Position, Items(positionTypeItemList));
    loader->LoadBannerAd();
}

void SDKBannarTest::ChangeBannerPromotOptionType(DropDownItem* item) {
    SDKBannerAdComponent* loader = bannerAdLoader.Get();
    if (!loader || !item) return;
    try {
        // The banner is closed while the old option is still in place; only then is the option
        // changed and a new load requested.
        loader->CloseBanner();
        if (item->TryGetEnumValue(loader->promotBannerOption))
            DropDownItem::Init(loader->promotBannerOption, Items(bannerPromotOptionTypeItemList));
        loader->LoadBannerAd();
        // With no existing facade there is no paid-banner switch to read, so the handler ends
        // without a tip, just as it does when paid banners are enabled.
        SDKManager* facade = SDKManager::existing();
        if (!facade || facade->CheckIfEnableCashAd_Banner()) return;
        // The option is read from the component again after the load, so the group shows what the
        // component holds by now, even if that differs from the item picked.
        DropDownItem::Init(loader->promotBannerOption, Items(bannerPromotOptionTypeItemList));
        engine::Log::Info(std::string("SDKBannarTest: ") + kPaidBannerOffTip);
        MessageBox::ShowTip(kPaidBannerOffTip, "OK", [] { MessageBox::CloseCurrent(); });
    } catch (const std::exception& e) {
        // An exception from any step above is logged and goes no further, and the remaining steps
        // are skipped: if CloseBanner throws, the option keeps its old value and no load is
        // requested.
        engine::Log::Error(std::string("SDKBannarTest: ") + e.what());
    }
}

void SDKBannarTest::CloseBannerAd() {
    if (bannerAdLoader) bannerAdLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (bannerAdLoader) bannerAdLoader->LoadBannerAd();
}
