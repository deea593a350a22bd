/*
 * Shows an item's unlock ways and runs the chosen one. SetUnlockData stores price and callback,
 * then SetUnlockType switches the objects for each way. A coin or video press passes Refused,
 * reports the click, pays, reports success and ends in UnlockSuccess; the video path waits for
 * OnRewardAdCompleted in between. The panel does not unlock anything itself: that is left to the
 * owner's success callback, and a later SetUnlockType tells the panel of the new state.
 */
#include "menus/unlock_type_panel.h"

#include <exception>

#include "app/change_scene.h"
#include "app/extensity_method.h"
#include "app/main_store.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "menus/dialog.h"
#include "services/analytics_event.h"
#include "services/sdk_manager.h"
#include "services/watch_ad_button_with_two_states.h"

ENGINE_REGISTER_COMPONENT(UnlockTypePanel, "UnlockTypePanel", SDKComponent, ENGINE_METHOD(UnlockTypePanel, UnLockByCashBuy),
                          ENGINE_METHOD(UnlockTypePanel, UnLockByWatchAd), ENGINE_METHOD(UnlockTypePanel, UnLockByOnGift),
                          ENGINE_METHOD(UnlockTypePanel, GoShop))

void UnlockTypePanel::VisitFields(engine::FieldVisitor& v) {
    // The std::function members are not visited, so their owners must set them in code.
    v.Field("showDubugLog", showDubugLog);
    v.Field("analyticsKeyWord", analyticsKeyWord);
    v.Field("coin", coin);
    successAdditionAction.VisitFields(v, "successAdditionAction");
    v.Field("unlockTypesRoot", unlockTypesRoot);
    v.Field("unlockTypeMaskRoot", unlockTypeMaskRoot);
    v.Field("coinPriceText", coinPriceText);
    v.Field("coinPriceMeshText", coinPriceMeshText);
    v.Field("coinUnlockRoot", coinUnlockRoot);
    v.Field("coinUnlockMaskRoot", coinUnlockMaskRoot);
    v.Field("watchUnlockRoot", watchUnlockRoot);
    v.Field("watchUnlockMaskRoot", watchUnlockMaskRoot);
    v.Field("giftUnlockRoot", giftUnlockRoot);
    v.Field("giftUnlockMaskRoot", giftUnlockMaskRoot);
}

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* obj, bool flag) {
    WatchAdButtonWithTwoStates::ToggleActive(obj, flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Handle<engine::GameObject>>& list, bool flag) {
    for (const auto& item : list) WatchAdButtonWithTwoStates::ToggleActive(item.Get(), flag);
}

std::shared_ptr<engine::Sprite> UnlockTypePanel::GetIcon(const std::string& iconPath) { return engine::Sprites::Load(iconPath); }

void UnlockTypePanel::ToggleButtonInteractable(engine::Button* btn, bool flag) {
    if (btn && btn->interactable() != flag) btn->SetInteractable(flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Handle<engine::Button>>& list, bool flag) {
    for (const auto& btn : list) ToggleButtonInteractable(btn.Get(), flag);
}

bool UnlockTypePanel::UnlockTypeAvailable(const std::string& unlockType, UnlockTypeDataKeys targetType) {
    // A substring test: "CoinAndWatchAd" contains "Coin" at 0 and "WatchAd" at 7 but no "Gift", so
    // it offers two ways. "None" contains none of the three and offers nothing.
    return unlockType.empty() || unlockType.find(Name(targetType)) != std::string::npos;
}

void UnlockTypePanel::InvokeAction(const std::function<void()>& action, const char* what) {
    if (!action) return;
    // Nothing thrown here reaches the purchase code; otherwise a failing analytics call after the
    // coins are taken would skip UnlockSuccess.
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(what) + e.what());
    } catch (...) {
        engine::Log::Error(std::string(what) + "unknown error");
    }
}

void UnlockTypePanel::SetUnlockData(const std::string& unlockType, bool availableFlag, int price,
                                    std::function<void()> unlockSuccessCallback) {
    // The price must be stored before SetUnlockType, which writes it to the price texts.
    coin = price;
    successCallback = std::move(unlockSuccessCallback);
    SetUnlockType(unlockType, availableFlag);
}

void UnlockTypePanel::SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback) {
    successCallback = std::move(unlockSuccessCallback);
}

void UnlockTypePanel::SetUnlockType(const std::string& unlockType, bool available) {
    // Kept for Refused, which checks it on coin and video presses.
    available_ = available;
    ToggleOjectActive(unlockTypesRoot.Get(), available);
    ToggleOjectActive(unlockTypeMaskRoot.Get(), !available);
    // A way shows its root, its mask or neither. For "Coin" on a locked item the coin root is on,
    // the coin mask is off, and both objects of the other ways are off.
    auto way = [available](bool offered, engine::GameObject* root, engine::GameObject* mask) {
        ToggleOjectActive(root, offered && available);
        ToggleOjectActive(mask, offered && !available);
    };
    bool coinOffered = CoinUnlockAvailable(unlockType);
    if (coinOffered) UpdateCoinPriceText();
    way(coinOffered, coinUnlockRoot.Get(), coinUnlockMaskRoot.Get());
    way(WatchUnlockAvailable(unlockType), watchUnlockRoot.Get(), watchUnlockMaskRoot.Get());
    way(GiftUnlockAvailable(unlockType), giftUnlockRoot.Get(), giftUnlockMaskRoot.Get());
}

void UnlockTypePanel::UpdateCoinPriceText() {
    // A panel may have either text, both or none; with none the formatting is skipped.
    if (!coinPriceText && !coinPriceMeshText) return;
    std::string price = ExtensityMethodLibrary::ExtensityMethod::ToSeparatedNumber(std::to_string(coin), 3, ",");
    if (coinPriceText) coinPriceText->SetText(price);
    if (coinPriceMeshText) coinPriceMeshText->SetText(price);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    if (keyword.empty()) {
        // Four empty functions switch the reports off, since InvokeAction passes over an empty
        // one.
        SetUnlockAnalyticsAction(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // The keyword is copied into each function, because the reference may be gone when a button is
    // pressed.
    auto click = [keyword](const char* way) {
        return [keyword, way] { AnalyticsEvent::LogUnlockItemClickEvent(keyword, "", way); };
    };
    auto success = [keyword](const char* way) {
        return [keyword, way] { AnalyticsEvent::LogUnlockItemSuccessEvent(keyword, "", way); };
    };
    SetUnlockAnalyticsAction(click(AnalyticsEvent::_byCoins), success(AnalyticsEvent::_byCoins),
                             click(AnalyticsEvent::_byWatchAd), success(AnalyticsEvent::_byWatchAd));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(std::function<void()> coinClickAction, std::function<void()> coinSuccessAction,
                                               std::function<void()> watchClickAdAction,
                                               std::function<void()> watchSuccessAdAction) {
    coinClickAnalyticsAction = std::move(coinClickAction);
    coinSuccessAnalyticsAction = std::move(coinSuccessAction);
    watchAdClickAnalyticsAction = std::move(watchClickAdAction);
    watchAdSuccessAnalyticsAction = std::move(watchSuccessAdAction);
}

bool UnlockTypePanel::Refused(const char* way) const {
    if (available_) return false;
    engine::Log::Warning(name() + ": " + way + " refused: the item is already unlocked");
    return true;
}

void UnlockTypePanel::UnLockByCashBuy() {
    if (showDubugLog) engine::Log::Info("UnLockByCashBuy : " + std::to_string(engine::Time::time()));
    // Comes before the click report, so a refused press leaves no analytics.
    if (Refused("UnLockByCashBuy")) return;
    // The click is reported even when the coins turn out short.
    InvokeAction(coinClickAnalyticsAction, "Invoke Click Action Error:");
    Main* main = Main::Sington();
    // An exact match is enough: with a price of 100, a balance of 100 passes and 99 opens the
    // dialog.
    if (main->coins < coin) {
        ShowNoEnoughCoinsDialog();
        return;
    }
    main->ChangeCoin(-coin);
    InvokeAction(coinSuccessAnalyticsAction, "Invoke Success Action Error:");
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    if (showDubugLog) engine::Log::Info("UnLockByWatchAd : " + std::to_string(engine::Time::time()));
    if (Refused("UnLockByWatchAd")) return;
    InvokeAction(watchAdClickAnalyticsAction, "Invoke Click Action Error:");
    SDKManager* facade = SDKManager::Instance();
    // No SDKManager counts as no video ready, so both cases show the same dialog.
    if (facade && facade->IsRewardAdReady())
        facade->WatchRewardAd(this);
    else
        ShowNoAdDialog();
}

void UnlockTypePanel::OnRewardAdCompleted() {
    // Unlocked another way while the video played: the video unlocks nothing more.
    if (Refused("the video's reward")) return;
    InvokeAction(watchAdSuccessAnalyticsAction, "Invoke Success Action Error:");
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByOnGift() {
    if (showDubugLog) engine::Log::Info("UnLockByOnGift : " + std::to_string(engine::Time::time()));
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog)
        engine::Log::Error(name() + " Unlock Type Panel Unlock Success :" + GetActionInfo(successCallback) + " --> Time :" +
                           std::to_string(engine::Time::time()));
    // The callback is what unlocks the item; without one only an error is logged before the scene
    // event.
    if (successCallback)
        InvokeAction(successCallback, "Unlock Success Callback Error:");
    else
        engine::Log::Error("Success Callback is null");
    // Runs after the callback whether it succeeded, threw or was missing.
    successAdditionAction.Invoke(name() + ": successAdditionAction");
}

// GoShop is named by string, so a rename must also change this text and the ENGINE_METHOD entry.
void UnlockTypePanel::ShowNoEnoughCoinsDialog() { Dialog::AddInfo(gameObject(), kNotEnoughCoins, "GoShop", 0.25f, false, ""); }

void UnlockTypePanel::GoShop() { ChangeScene::StartChange("Shop", 1); }

void UnlockTypePanel::ShowNoAdDialog() { Dialog::AddNoAdInfo(gameObject()); }
