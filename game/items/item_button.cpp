/*
 * Joins an item's stored count to the button that spends it. UseItem takes one from the store,
 * covers the button with the shade and starts two things of equal length: the timer that calls
 * CDOver and the tween that shrinks the shade. SetNumber writes the label and settles the shade,
 * comparing with preShowNumber to tell added items from spent ones. Callers ask isCanUse first,
 * since UseItem starts a cool-down whatever the count.
 */
#include "game/items/item_button.h"

#include "menus/shop_item_button.h"
#include "services/watch_ad_button_with_two_states.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(ItemButton, "ItemButton", engine::Component, ENGINE_METHOD(ItemButton, CDOver),
                          ENGINE_METHOD(ItemButton, UseItem))

void ItemButton::Awake() {
    if (!mask) {
        engine::Log::Warning("ItemButton '" + name() + "': no mask; the cool-down is not shown");
        return;
    }
    engine::Vector2 size = mask->dimensions();
    // Read before Start flattens the shade: later heights and the shade's width all come from this
    // copy.
    maskDimensionVector = {size.x, size.y, 0};
}

void ItemButton::Start() {
    SetMaskHeight(0);
    isInCDWait = false;
    // The level may have shown the count before this button's first frame: a used-up look stays.
    if (numberShown_) SetNumber(preShowNumber);
}

bool ItemButton::HaveEnoughtItemCount() const {
    return isUnlimitCount_Prefs() || currentCount_Prefs() > 0;
}

bool ItemButton::isUnlimitCount_Prefs() const { return ShopItemButton::GetItemIsUnlimitFlag(itemname); }
int ItemButton::currentCount_Prefs() const { return ShopItemButton::GetItemCount(itemname); }
void ItemButton::SetCurrentCount_Prefs(int value) { ShopItemButton::SetItemCount(itemname, value); }

void ItemButton::UseItem() {
    // A call that skipped the level's check must not store a negative count.
    if (!isUnlimitCount_Prefs() && currentCount_Prefs() > 0) SetCurrentCount_Prefs(currentCount_Prefs() - 1);
    HoldMask(maskDimensionVector.y);
    // A CDOver still pending from an earlier use would end this cool-down too soon.
    CancelInvoke("CDOver");
    Invoke("CDOver", cdTime);
    isInCDWait = true;
    if (mask)
        maskTween_ = TweenAdditionExtensity::SetLegacyEase(
            TweenAdditionExtensity::DoTiledDimensions(mask.Get(), cdTime, {maskDimensionVector.x, 0}),
            LegacyEaseType::Linear);
}

void ItemButton::SetNumber() { SetNumber(currentCount_Prefs()); }

void ItemButton::SetNumber(int number) {
    numberShown_ = true;
    const bool unlimited = isUnlimitCount_Prefs();
    if (numbertext) {
        numbertext->SetText("x" + std::to_string(number));
        WatchAdButtonWithTwoStates::ToggleActive(numbertext->gameObject(), !unlimited);
    }
    WatchAdButtonWithTwoStates::ToggleActive(unlimitFlag.Get(), unlimited);
    // An unlimited item is never used up, whatever count the store still holds.
    if (number <= 0 && !unlimited) {
        // Stopping the tween matters here, or the shade would go on shrinking over a used-up
        // button.
        HoldMask(maskDimensionVector.y);
        preShowNumber = number;
        return;
    }
    // Using one of 3 stores 2, and 2 > 3 is false, so the cool-down just begun goes on; buying up
    // to 5 gives 5 > 2 and ends it. From the default of -1, a first count above zero also passes.
    if (number > preShowNumber) {  // items were added: the cool-down ends
        isInCDWait = false;
        HoldMask(0);
    }
    preShowNumber = number;
}

void ItemButton::SetMaskHeight(float height) {
    if (mask) mask->SetDimensions({maskDimensionVector.x, height});
}

void ItemButton::HoldMask(float height) {
    // Killed before the height is set, or the tween's next step would overwrite it.
    maskTween_.Kill();
    maskTween_ = {};
    SetMaskHeight(height);
}

void ItemButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("itemname", itemname);
    v.Field("mask", mask);
    v.Field("numbertext", numbertext);
    v.Field("unlimitFlag", unlimitFlag);
    v.Field("cdTime", cdTime);
    v.Field("isInCDWait", isInCDWait);
    v.Field("maskDimensionVector", maskDimensionVector);
    v.Field("preShowNumber", preShowNumber);
}
