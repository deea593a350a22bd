#pragma once
// The ids of the widget stack's panels. The numbers are stored in scenes and assets.

#include <string>

namespace Lumisk::Widget {

enum class WidgetName {
    TopBar = 0,
    ShopPanle = 1,
    SettingPanel = 2,
    DailyPanel = 3,
    LevelSelectPanel = 4,
    None = 9,
};

// The enumeration name; a number no name has is given as that number.
std::string ToString(WidgetName id);

}  // namespace Lumisk::Widget
