/*
 * Refreshes three item displays on every frame by polling ShopItemButton, so a purchase or use
 * shows without any notification. FreshItem does the work for one item, switching between its
 * count and its unlimited mark.
 */
#include "menus/items_info.h"

#include "app/change_scene.h"
#include "menus/shop.h"
#include "menus/shop_item_button.h"
#include "services/watch_ad_button_with_two_states.h"

ENGINE_REGISTER_COMPONENT(ItemsInfo, "ItemsInfo", engine::Component, ENGINE_METHOD(ItemsInfo, OnShop))

void ItemsInfo::VisitFields(engine::FieldVisitor& v) {
    v.Field("boost", boost);
    v.Field("oil", oil);
    v.Field("emp", emp);
    v.Field("boostUnlimit", boostUnlimit);
    v.Field("oilUnlimit", oilUnlimit);
    v.Field("empUnlimit", empUnlimit);
}

void ItemsInfo::OnShop() {
    // Static, so the choice outlives the scene change; it is set before the change starts.
    Shop::showItemFirst = true;
    ChangeScene::StartChange("Shop", 1);
}

void ItemsInfo::FreshItem(const std::string& itemname, engine::TextMesh* itemText, engine::GameObject* itemUnlimitFlag) {
    bool unlimited = ShopItemButton::GetItemIsUnlimitFlag(itemname);
    WatchAdButtonWithTwoStates::ToggleActive(itemUnlimitFlag, unlimited);
    if (!itemText) return;
    WatchAdButtonWithTwoStates::ToggleActive(itemText->gameObject(), !unlimited);
    std::string shown = std::to_string(ShopItemButton::GetItemCount(itemname));
    // The text is set only when the count differs, which spares needless updates on each frame.
    if (itemText->text() != shown) itemText->SetText(std::move(shown));
}

void ItemsInfo::Update() {
    FreshItem("Boost", boost.Get(), boostUnlimit.Get());
    FreshItem("Oil", oil.Get(), oilUnlimit.Get());
    FreshItem("Emp", emp.Get(), empUnlimit.Get());
}
