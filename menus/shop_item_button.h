#pragma once
// The item store: counts, maxima and unlimited flags of "Boost", "Oil" and "Emp" in the
// preferences, under the keys name, name + "Max" and name + "Unlimit".

#include <string>

#include "engine/core/core.h"

class ShopItemButton : public engine::Component {
    ENGINE_COMPONENT(ShopItemButton)
public:
    static int GetItemCount(const std::string& itemname);
    // No bound is applied: callers keep the count in range.
    static void SetItemCount(const std::string& itemname, int value);
    static int GetItemMaxCount(const std::string& itemname);
    static bool GetItemIsUnlimitFlag(const std::string& itemname);
};
