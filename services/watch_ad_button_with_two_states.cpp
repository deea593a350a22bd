#include "services/watch_ad_button_with_two_states.h"

#include "engine/core/game_object.h"

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* target, bool flag) {
    if (target && target->activeSelf() != flag) target->SetActive(flag);
}
