/*
 * Sells one item for coins or a watched video, keeping its count in the preferences. Both ways ask
 * CheckBuyItemAvailable first and add one through SetCurrentCount_Prefs, which also refreshes the
 * mask. The coin route finishes within its click, while the video route resumes in
 * OnRewardAdCompleted.
 */
#include "menus/shop_item_button.h"

#include "app/main_store.h"
#include "engine/prefs/player_prefs.h"
#include "menus/dialog.h"
#include "services/sdk_manager.h"
#include "services/watch_ad_button_with_two_states.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(ShopItemButton, "ShopItemButton", SDKComponent, ENGINE_METHOD(ShopItemButton, BuyItem_ByCoin),
                          ENGINE_METHOD(ShopItemButton, Click_ByWatchAd))

int ShopItemButton::GetItemCount(const std::string& itemname) { return PlayerPrefs::GetInt(itemname, 0); }

void ShopItemButton::SetItemCount(const std::string& itemname, int value) { PlayerPrefs::SetInt(itemname, value); }

// A maximum that was never stored reads 0, which equals an unstored count, so such an item cannot
// be bought.
int ShopItemButton::GetItemMaxCount(const std::string& itemname) { return PlayerPrefs::GetInt(itemname + "Max", 0); }

bool ShopItemButton::GetItemIsUnlimitFlag(const std::string& itemname) {
    // Just the value 1 means unlimited; a missing key reads as limited.
    return PlayerPrefs::GetInt(itemname + "Unlimit", 0) == 1;
}

void ShopItemButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("cost", cost);
    v.Field("text", text);
    v.Field("itemname", itemname);
    v.Field("watchAdButtonMask", watchAdButtonMask);
}

void ShopItemButton::SetCurrentCount_Prefs(int value) {
    // The mask is worked out from the stored count, so the count must be written first.
    SetItemCount(itemname, value);
    FreshMaskState();
}

// An unlimited item has no use for another unit and is refused. With a maximum of 5, a count of 4
// passes and 5 does not.
bool ShopItemButton::CheckBuyItemAvailable() const {
    if (isUnlimitCount_Prefs()) return false;
    return currentCount_Prefs() != maxCount_Prefs();
}

void ShopItemButton::FreshMaskState() {
    WatchAdButtonWithTwoStates::ToggleActive(watchAdButtonMask.Get(), !CheckBuyItemAvailable());
}

void ShopItemButton::Start() {
    if (text) text->SetText(" " + std::to_string(cost));
    FreshMaskState();
}

void ShopItemButton::ShowMaxCountTip() { Dialog::AddInfo(gameObject(), kItemMax, "", 0.3f, true, ""); }

void ShopItemButton::BuyItem_ByCoin() {
    if (!CheckBuyItemAvailable()) {
        ShowMaxCountTip();
        return;
    }
    Main* main = Main::Sington();
    // A balance equal to the cost is enough: 1000 coins buy a 1000-coin item.
    if (main->coins < cost) {
        Dialog::AddInfo(gameObject(), kNotEnoughCoins, "", 0.3f, true, "");
        return;
    }
    SetCurrentCount_Prefs(currentCount_Prefs() + 1);
    main->Play2DSound("Buy", 1, 1);
    main->ChangeCoin(-cost);
}

void ShopItemButton::Click_ByWatchAd() {
    if (!CheckBuyItemAvailable()) {
        ShowMaxCountTip();
        return;
    }
    SDKManager* facade = SDKManager::Instance();
    // A missing SDK manager is treated like a video that is not ready.
    if (facade && facade->IsRewardAdReady())
        facade->WatchRewardAd(this);
    else
        Dialog::AddNoAdInfo(gameObject());
}

// The item is granted here rather than on the click, so a video that does not complete adds
// nothing.
void ShopItemButton::OnRewardAdCompleted() {
    SetCurrentCount_Prefs(currentCount_Prefs() + 1);
    Main::Sington()->Play2DSound("Buy", 1, 1);
}
