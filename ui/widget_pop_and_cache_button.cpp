/*
 * Lets one button alternate between emptying the widget stack and rebuilding it. OnButtonClick
 * decides by cacheWidgets alone: when it is empty, panels are popped and a push request is
 * recorded for each; otherwise the requests are replayed through the manager.
 */
#include "ui/widget_pop_and_cache_button.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui/widget_manager.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(WidgetPopAndCacheButton, "Lumisk.Widget.WidgetPopAndCacheButton", engine::Component,
                          ENGINE_METHOD(WidgetPopAndCacheButton, OnButtonClick))

void WidgetPopAndCacheButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void WidgetPopAndCacheButton::Start() {
    if (!button) {
        engine::Log::Error("WidgetPopAndCacheButton on " + name() + ": no button to listen to");
        return;
    }
    button->onClick().Add(this, [this] { OnButtonClick(); });
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (!cacheWidgets.empty())
        CheckPushCacheWidgets(true);
    else
        CacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets.empty())
        engine::Log::Error("Already Cache widgets before, Please push it before cache widgets again");
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return;
    // Dead handles go first, because the loop uses the top panel without a null test.
    manager->ClearNullItems();
    while (manager->nowStackSize() > 0) {
        Widget* top = manager->GetTopWidget();
        // Interactability belongs to the push that covers a panel, so the lower panel's state is
        // stored with the one above. It must be read before Pop, which makes that panel
        // interactable.
        Widget* below = manager->GetWidget(std::size_t{1});
        // A panel below without a canvas group reads as not interactable.
        engine::CanvasGroup* group = below ? below->CanvasGroup() : nullptr;
        bool interactable = group && group->interactable();
        bool firstChild = top->transform()->GetSiblingIndex() == 0;
        // Inserting at the front gives bottom-first order: DailyPanel over TopBar is stored as
        // TopBar, DailyPanel, so the replay ends with DailyPanel on top.
        cacheWidgets.insert(cacheWidgets.begin(), WidgetPushData(top->Id(), false, true, interactable, firstChild, true));
        std::size_t before = manager->nowStackSize();
        manager->Pop(false);
        // A pop that leaves the stack no smaller could otherwise keep this loop going forever.
        if (manager->nowStackSize() >= before) break;
    }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* manager = WidgetManager::Instance();
    // Worked out before the push below empties the list.
    bool waiting = !cacheWidgets.empty() && (!manager || manager->nowStackSize() == 0);
    if (pushCache) PushCacheWidgets();
    return waiting;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::Log::Error("No WidgetManager in the loaded scenes to restore the cached widgets");
        return;
    }
    // Taken out before pushing, so the list already reads as empty while the panels are shown.
    std::vector<WidgetPushData> cached = std::move(cacheWidgets);
    cacheWidgets.clear();
    manager->PushWidgets(cached);
}

void WidgetPopAndCacheButton::VisitFields(engine::FieldVisitor& v) { v.Field("button", button); }

}  // namespace Lumisk::Widget
