#pragma once
// A push request as buttons carry it: which widget (or tab of a tab container) to show, and how
// the panel it covers is treated.

#include <string>

#include "engine/core/field_visitor.h"
#include "ui/widget_name.h"

namespace Lumisk::Widget {

class Widget;

struct WidgetPushData {
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::TopBar;
    bool isPlayHideTween = true;
    bool lastActive = false;
    bool lastInteractive = false;
    bool firstChild = false;
    bool isPlayShowTween = true;

    WidgetPushData() = default;
    WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                   bool isPlayShowTween);

    // The widget shown; null, with a logged error, in a scene without a WidgetManager.
    Widget* Push() const;
    std::string ToString() const;
    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace Lumisk::Widget
