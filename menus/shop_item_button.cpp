#include "menus/shop_item_button.h"

#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(ShopItemButton, "ShopItemButton", engine::Component)

int ShopItemButton::GetItemCount(const std::string& itemname) { return PlayerPrefs::GetInt(itemname, 0); }

void ShopItemButton::SetItemCount(const std::string& itemname, int value) { PlayerPrefs::SetInt(itemname, value); }

int ShopItemButton::GetItemMaxCount(const std::string& itemname) { return PlayerPrefs::GetInt(itemname + "Max", 0); }

bool ShopItemButton::GetItemIsUnlimitFlag(const std::string& itemname) {
    return PlayerPrefs::GetInt(itemname + "Unlimit", 0) == 1;
}
