#pragma once
// A panel with tabs: one tab panel shown at a time, its tab button chosen.

#include <vector>

#include "ui/three_state_button.h"
#include "ui/widget.h"

namespace Lumisk::Widget {

struct TabWidgetElement {
    WidgetName id = WidgetName::None;
    engine::Handle<ThreeStateButton> tabButton;
    engine::Handle<Widget> tabWidget;

    void VisitFields(engine::FieldVisitor& v);
};

class CompositieWidget : public Widget {
    ENGINE_COMPONENT(CompositieWidget)
public:
    bool hasInited = false;
    TabWidgetElement currentElement;
    std::vector<TabWidgetElement> tabWidgets;
    std::vector<engine::Handle<Widget>> autoUpdateWidgets;

    void UpdateWidget() override;
    // Once: each tab panel takes its element's id and is hidden, each tab button unchosen.
    void CheckInitTabWidgets();
    // Null when no tab has that id.
    TabWidgetElement* GetTabWidget(WidgetName id);
    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(TabWidgetElement preElement, TabWidgetElement nextElement, bool isPlayHideTween,
                        bool isPlayShowTween);
    // To the first tab, in list order, whose button's object is active.
    void ChangeToTopAavaiableWidget();
    // Switches the tab button of 'tabWidget's tab; switching off the current tab moves to another.
    void ToggleTabWidget(const Widget* tabWidget, bool flag);
    // By the sibling places of the tab buttons.
    void SortTabWidgets();

    void Update() override { UpdateWidget(); }
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Lumisk::Widget
