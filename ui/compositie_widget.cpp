/*
 * Keeps a list of tabs, each joining an id, a button and a panel, and swaps which panel is shown.
 * A switch by id runs the one-time setup first, then hides the panel in currentElement, shows the
 * new one and stores a copy of its element there. Switching off the current tab's button goes
 * through the same swap to reach the first tab that is still available.
 */
#include "ui/compositie_widget.h"

#include <algorithm>

#include "menus/unlock_type_panel.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(CompositieWidget, "Lumisk.Widget.CompositieWidget", Widget,
                          ENGINE_METHOD(CompositieWidget, ChangeToTopAavaiableWidget),
                          ENGINE_METHOD(CompositieWidget, SortTabWidgets))

void TabWidgetElement::VisitFields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("tabButton", tabButton);
    v.Field("tabWidget", tabWidget);
}

void CompositieWidget::UpdateWidget() {
    Widget::UpdateWidget();
    // Loops over a copy, so a panel's update may change autoUpdateWidgets without breaking the
    // iteration.
    std::vector<engine::Handle<Widget>> panels = autoUpdateWidgets;
    for (auto& w : panels)
        if (w) w->UpdateWidget();
}

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    // Set before the loop, so a call that comes back here during it returns at once.
    hasInited = true;
    for (TabWidgetElement& element : tabWidgets) {
        if (Widget* panel = element.tabWidget.Get()) {
            panel->SetId(element.id);
            panel->SetHide();
        }
        if (ThreeStateButton* button = element.tabButton.Get()) button->SetChoosed(false);
    }
}

// With duplicate ids the first in list order wins. The pointer leads into tabWidgets and does not
// outlast a change to that list.
TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
    for (TabWidgetElement& element : tabWidgets)
        if (element.id == id) return &element;
    return nullptr;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    // The panel's own id is compared, which the setup above copied from its element; without a
    // current panel nothing matches and the switch goes ahead.
    if (currentElement.tabWidget && currentElement.tabWidget->Id() == id) return;
    TabWidgetElement* next = GetTabWidget(id);
    if (!next) {
        engine::Log::Error(gameObject()->name() + " -> Didn't contain target widget :" + ToString(id) + " -> " +
                           engine::ToText(engine::Time::time()));
        return;
    }
    ChangeToWidget(currentElement, *next, isPlayHideTween, isPlayShowTween);
}

// Both elements are taken by value because callers pass currentElement itself, which is
// overwritten at the end.
void CompositieWidget::ChangeToWidget(TabWidgetElement preElement, TabWidgetElement nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    if (Widget* pre = preElement.tabWidget.Get()) {
        pre->Hide(isPlayHideTween);
        if (preElement.tabButton) preElement.tabButton->SetChoosed(false);
    }
    if (nextElement.tabButton) nextElement.tabButton->SetChoosed(true);
    if (Widget* next = nextElement.tabWidget.Get()) {
        next->transform()->SetAsLastSibling();
        next->Show(isPlayShowTween);
    }
    currentElement = nextElement;
}

// When no tab button is active, nothing changes and the current panel stays.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const TabWidgetElement& element : tabWidgets)
        if (element.tabButton && element.tabButton->gameObject()->activeSelf()) {
            ChangeToWidget(currentElement, element, true, true);
            return;
        }
}

void CompositieWidget::ToggleTabWidget(const Widget* tabWidget, bool flag) {
    CheckInitTabWidgets();
    TabWidgetElement* element = tabWidget ? GetTabWidget(tabWidget->Id()) : nullptr;
    if (!element || !element->tabButton) {
        engine::Log::Error(gameObject()->name() + " -> ToggleTabWidget: " +
                           (tabWidget ? ToString(tabWidget->Id()) : std::string("a missing widget")) +
                           " has no tab button here; ignored");
        return;
    }
    UnlockTypePanel::ToggleOjectActive(element->tabButton->gameObject(), flag);
    // The button is switched before this call because the search for another tab looks at which
    // buttons are active.
    if (!flag && currentElement.id == element->id && currentElement.tabWidget) ChangeToTopAavaiableWidget();
}

void CompositieWidget::SortTabWidgets() {
    // Tabs without a button get place -1 and so come first; the stable sort keeps equal places in
    // their former order. Places 2, none, 0 end up as none, 0, 2.
    auto place = [](const TabWidgetElement& e) {
        return e.tabButton ? e.tabButton->transform()->GetSiblingIndex() : -1;
    };
    std::stable_sort(tabWidgets.begin(), tabWidgets.end(),
                     [&](const TabWidgetElement& a, const TabWidgetElement& b) { return place(a) < place(b); });
}

void CompositieWidget::VisitFields(engine::FieldVisitor& v) {
    Widget::VisitFields(v);
    v.Field("hasInited", hasInited);
    v.Record("currentElement", currentElement);
    v.Records("tabWidgets", tabWidgets);
    v.Field("autoUpdateWidgets", autoUpdateWidgets);
}

}  // namespace Lumisk::Widget
