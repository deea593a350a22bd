#pragma once
// The item store: counts, maxima and unlimited flags of "Boost", "Oil" and "Emp" in the
// preferences, under the keys name, name + "Max" and name + "Unlimit"; and one shop entry, which
// adds an item for coins or for a watched video up to the item's maximum.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"
#include "services/sdk_component.h"

class ShopItemButton : public SDKComponent {
    ENGINE_COMPONENT(ShopItemButton)
public:
    static constexpr const char* kItemMax = "Item Max!";
    static constexpr const char* kNotEnoughCoins = "Not enough coins.";

    int cost = 1000;
    engine::Handle<engine::TextMesh> text;
    std::string itemname;
    engine::Handle<engine::GameObject> watchAdButtonMask;

    static int GetItemCount(const std::string& itemname);
    // No bound is applied: callers keep the count in range.
    static void SetItemCount(const std::string& itemname, int value);
    static int GetItemMaxCount(const std::string& itemname);
    static bool GetItemIsUnlimitFlag(const std::string& itemname);

    int currentCount_Prefs() const { return GetItemCount(itemname); }
    void SetCurrentCount_Prefs(int value);
    int maxCount_Prefs() const { return GetItemMaxCount(itemname); }
    bool isUnlimitCount_Prefs() const { return GetItemIsUnlimitFlag(itemname); }

    // Kept as it was meant: an item can be added while its count differs from the maximum.
    bool CheckBuyItemAvailable() const;
    void FreshMaskState();
    void BuyItem_ByCoin();
    void Click_ByWatchAd();
    void OnRewardAdCompleted() override;
    void ShowMaxCountTip();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
