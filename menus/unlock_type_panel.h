#pragma once
// The unlock panel of one lockable item: shows the ways the item offers while it is locked (coins,
// a rewarded video, a gift), carries out the chosen way, reports its analytics and calls the
// success callback. Its statics switch objects only where their own state differs; the widget
// buttons use them too.

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/scene_event.h"
#include "engine/sprites/text_mesh.h"
#include "menus/unlock_item_properties.h"
#include "services/sdk_component.h"

namespace engine {
class Button;
class Sprite;
class Text;
}

class UnlockTypePanel : public SDKComponent {
    ENGINE_COMPONENT(UnlockTypePanel)
public:
    static constexpr const char* kNotEnoughCoins = "Not enough coins! Do you \nwant to buy some?";

    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0;
    engine::SceneEvent successAdditionAction;
    std::function<void()> successCallback;
    engine::Handle<engine::GameObject> unlockTypesRoot, unlockTypeMaskRoot;
    engine::Handle<engine::Text> coinPriceText;
    engine::Handle<engine::TextMesh> coinPriceMeshText;
    engine::Handle<engine::GameObject> coinUnlockRoot, coinUnlockMaskRoot;
    std::function<void()> coinClickAnalyticsAction, coinSuccessAnalyticsAction;
    engine::Handle<engine::GameObject> watchUnlockRoot, watchUnlockMaskRoot;
    std::function<void()> watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
    engine::Handle<engine::GameObject> giftUnlockRoot, giftUnlockMaskRoot;

    void SetUnlockData(const std::string& unlockType, bool availableFlag, int price, std::function<void()> unlockSuccessCallback);
    template <typename T>
    void SetUnlockData(const T& data, std::function<void()> unlockSuccessCallback) {
        SetUnlockData(Name(data.unlockType()), !data.isunlcok(), data.money(), std::move(unlockSuccessCallback));
    }
    void SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback);
    // 'available': the item is still locked.
    void SetUnlockType(const std::string& unlockType, bool available);
    bool available() const { return available_; }
    void UpdateCoinPriceText();
    void UpdatePriceTexts() { UpdateCoinPriceText(); }
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void SetUnlockAnalyticsAction(std::function<void()> coinClickAction, std::function<void()> coinSuccessAction,
                                  std::function<void()> watchClickAdAction, std::function<void()> watchSuccessAdAction);

    void UnLockByCashBuy();
    void UnLockByWatchAd();
    void UnLockByOnGift();
    void OnRewardAdCompleted() override;
    void UnlockSuccess();
    void ShowNoEnoughCoinsDialog();
    void GoShop();
    void ShowNoAdDialog();

    void VisitFields(engine::FieldVisitor& v) override;

    static void ToggleOjectActive(engine::GameObject* obj, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Handle<engine::GameObject>>& list, bool flag);
    template <typename... Objects>
    static void ToggleOjectActive(bool flag, Objects*... objs) {
        (ToggleOjectActive(static_cast<engine::GameObject*>(objs), flag), ...);
    }
    // The objects of components; missing components are skipped.
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static void ToggleOjectActive(T* component, bool flag) {
        if (component) ToggleOjectActive(component->gameObject(), flag);
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static void ToggleOjectActive(const std::vector<engine::Handle<T>>& list, bool flag) {
        for (const auto& item : list) ToggleOjectActive(item.Get(), flag);
    }
    static void ToggleButtonInteractable(engine::Button* btn, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Handle<engine::Button>>& list, bool flag);

    static bool UnlockTypeAvailable(const std::string& unlockType, UnlockTypeDataKeys targetType);
    static bool UnlockTypeAvailable(UnlockTypeDataKeys unlockType, UnlockTypeDataKeys targetType) {
        return UnlockTypeAvailable(Name(unlockType), targetType);
    }
    static bool CoinUnlockAvailable(const std::string& t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::Coin); }
    static bool WatchUnlockAvailable(const std::string& t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::WatchAd); }
    static bool GiftUnlockAvailable(const std::string& t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::Gift); }
    static bool CoinUnlockAvailable(UnlockTypeDataKeys t) { return CoinUnlockAvailable(Name(t)); }
    static bool WatchUnlockAvailable(UnlockTypeDataKeys t) { return WatchUnlockAvailable(Name(t)); }
    static bool GiftUnlockAvailable(UnlockTypeDataKeys t) { return GiftUnlockAvailable(Name(t)); }
    static bool OnlyUnlockTypeAvailable(const std::string& unlockType, UnlockTypeDataKeys targetType) {
        return unlockType == Name(targetType);
    }
    static bool OnlyUnlockTypeAvailable(UnlockTypeDataKeys unlockType, UnlockTypeDataKeys targetType) {
        return OnlyUnlockTypeAvailable(Name(unlockType), targetType);
    }
    static bool OnlyCoinUnlockAvailable(const std::string& t) { return OnlyUnlockTypeAvailable(t, UnlockTypeDataKeys::Coin); }
    static bool OnlyWatchUnlockAvailable(const std::string& t) { return OnlyUnlockTypeAvailable(t, UnlockTypeDataKeys::WatchAd); }
    static bool OnlyGiftUnlockAvailable(const std::string& t) { return OnlyUnlockTypeAvailable(t, UnlockTypeDataKeys::Gift); }
    static bool OnlyCoinUnlockAvailable(UnlockTypeDataKeys t) { return OnlyCoinUnlockAvailable(Name(t)); }
    static bool OnlyWatchUnlockAvailable(UnlockTypeDataKeys t) { return OnlyWatchUnlockAvailable(Name(t)); }
    static bool OnlyGiftUnlockAvailable(UnlockTypeDataKeys t) { return OnlyGiftUnlockAvailable(Name(t)); }
    // For the log: " null Action" for none; a code callback has no target or method name to show.
    static std::string GetActionInfo(const std::function<void()>& action) {
        return action ? " -> null target --> callback -- " : " null Action";
    }
    template <typename T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool flag) {
        std::vector<T>& to = flag ? showList : hideList;
        to.insert(to.end(), items.begin(), items.end());
    }
    template <typename T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items)
            if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    }
    // A picture by its resource name; null, logged, when there is none.
    static std::shared_ptr<engine::Sprite> GetIcon(const std::string& iconPath);
    // Runs the callback when there is one; an exception is logged under 'what' and dropped.
    static void InvokeAction(const std::function<void()>& action, const char* what);

private:
    bool Refused(const char* way) const;
    // True until a refresh says the item is unlocked: the unlock-all offer sets its ways by hand.
    bool available_ = true;
};
