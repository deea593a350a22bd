#include "menus/unlock_type_panel.h"

#include "engine/core/game_object.h"
#include "services/watch_ad_button_with_two_states.h"

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* obj, bool flag) {
    WatchAdButtonWithTwoStates::ToggleActive(obj, flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Handle<engine::GameObject>>& list, bool flag) {
    for (const auto& item : list) WatchAdButtonWithTwoStates::ToggleActive(item.Get(), flag);
}
