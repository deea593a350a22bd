/*
 * Turns button clicks into back navigation and, while checkifNeedItem is set, refreshes the
 * button's visibility each frame. A click passes OnBackClick's interval check and reaches
 * OnBackAction, which picks one way back. NeedBackButton decides the visibility from
 * WidgetPopAndCacheButton, the widget stack and the scene name.
 */
#include "ui/main_back_button.h"

#include "app/change_scene.h"
#include "engine/ui/button.h"
#include "menus/unlock_type_panel.h"
#include "ui/widget_manager.h"
#include "ui/widget_pop_and_cache_button.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(MainBackButton, "Lumisk.Widget.MainBackButton", engine::Component,
                          ENGINE_METHOD(MainBackButton, OnBackClick))

void MainBackButton::Awake() {
    if (!backButton) backButton = GetComponent<engine::Button>();
}

void MainBackButton::Start() {
    lastClickTime = -1;
    if (!backButton) {
        engine::Log::Error("MainBackButton on " + name() + ": no button to listen to");
        return;
    }
    listener_ = backButton->onClick().Add(this, [this] { OnBackClick(); });
}

void MainBackButton::OnDestroy() {
    // The handler captures this, so it has to be removed before the component goes; listener_ is
    // still 0 if Start found no button.
    if (backButton && listener_) backButton->onClick().Remove(listener_);
}

void MainBackButton::Update() {
    if (!checkifNeedItem) return;
    bool need = NeedBackButton(backSceneName);
    engine::Transform* own = backButton ? backButton->transform() : transform();
    // Zero scale hides the button without deactivating its object.
    own->SetLocalScale(need ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
    UnlockTypePanel::ToggleOjectActive(conflitItems, !need);
}

bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
    WidgetManager* manager = WidgetManager::Instance();
    // Null entries are dropped first so that they don't count as something to go back to.
    if (manager) manager->ClearNullItems();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) return true;
    if (manager && manager->nowStackSize() > 0) return true;
    return !backSceneName.empty();
}

void MainBackButton::OnBackClick() {
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Only accepted clicks move lastClickTime: with an interval of 1, a click at 10.0 s is taken,
    // 10.6 is ignored and 11.1 is taken.
    if (now - lastClickTime < clickMinInterval) {
        engine::Log::Error("Ignore Double Click");
        return;
    }
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

bool MainBackButton::OnBackAction(const engine::Component*, const std::string& backSceneName) {
    WidgetManager* manager = WidgetManager::Instance();
    // A missing manager counts as an empty stack, so the Pop branch is reached only with a
    // manager. Cached widgets wait until the stack is empty.
    bool emptyStack = !manager || manager->nowStackSize() == 0;
    if (!WidgetPopAndCacheButton::cacheWidgets.empty() && emptyStack) {
        WidgetPopAndCacheButton::PushCacheWidgets();
    } else if (emptyStack) {
        if (backSceneName.empty()) return false;
        ChangeScene::StartChange(backSceneName, 2);
    } else {
        manager->Pop(true);
    }
    return true;
}

void MainBackButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("backButton", backButton);
    v.Field("backSceneName", backSceneName);
    v.Field("clickMinInterval", clickMinInterval);
    v.Field("lastClickTime", lastClickTime);
    v.Field("checkifNeedItem", checkifNeedItem);
    v.Field("conflitItems", conflitItems);
}

}  // namespace Lumisk::Widget
