#include "game/items/item_button.h"

#include "menus/shop_item_button.h"

ENGINE_REGISTER_COMPONENT(ItemButton, "ItemButton", engine::Component, ENGINE_METHOD(ItemButton, CDOver),
                          ENGINE_METHOD(ItemButton, UseItem))

bool ItemButton::HaveEnoughtItemCount() const {
    return ShopItemButton::GetItemIsUnlimitFlag(itemname) || ShopItemButton::GetItemCount(itemname) > 0;
}

void ItemButton::UseItem() {
    if (!ShopItemButton::GetItemIsUnlimitFlag(itemname))
        ShopItemButton::SetItemCount(itemname, ShopItemButton::GetItemCount(itemname) - 1);
    CancelInvoke("CDOver");
    Invoke("CDOver", cdTime);
    isInCDWait = true;
}

void ItemButton::SetNumber() { SetNumber(ShopItemButton::GetItemCount(itemname)); }

void ItemButton::SetNumber(int number) {
    bool unlimited = ShopItemButton::GetItemIsUnlimitFlag(itemname);
    if (numbertext) {
        numbertext->SetText("x" + std::to_string(number));
        numbertext->gameObject()->SetActive(!unlimited);
    }
    if (unlimitFlag) unlimitFlag->SetActive(unlimited);
    if (number <= 0) {
        preShowNumber = number;
        return;
    }
    if (number > preShowNumber) isInCDWait = false;  // items were added: the cool-down ends
    preShowNumber = number;
}

void ItemButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("itemname", itemname);
    v.Field("numbertext", numbertext);
    v.Field("unlimitFlag", unlimitFlag);
    v.Field("cdTime", cdTime);
}
