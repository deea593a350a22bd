/*
 * Turns widget ids into text, used in log messages and for sorting the database.
 */
#include "ui/widget_name.h"

namespace Lumisk::Widget {

std::string ToString(WidgetName id) {
    switch (id) {
        case WidgetName::TopBar: return "TopBar";
        case WidgetName::ShopPanle: return "ShopPanle";
        case WidgetName::SettingPanel: return "SettingPanel";
        case WidgetName::DailyPanel: return "DailyPanel";
        case WidgetName::LevelSelectPanel: return "LevelSelectPanel";
        case WidgetName::None: return "None";
    }
    // Reached when the number has no enumerator: 7 gives "7".
    return std::to_string(static_cast<int>(id));
}

}  // namespace Lumisk::Widget
