/*
 * Hides its object when there is no locked next level; a reward unlocks that level, makes it
 * current and loads it.
 */
#include "menus/skip_level_button.h"

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/prefs/player_prefs.h"
#include "game/level/game_run_ctrl.h"
#include "game/results/level_keys.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(SkipLevelButton, "SkipLevelButton", engine::Component,
                          ENGINE_METHOD(SkipLevelButton, SkipLevelSuccess))

bool SkipLevelButton::CanShowSkipLevelButton() {
    Main* main = Main::Sington();
    // The last level has no successor: at level 30 of 30 the first test fails and no key is read.
    return main->nowLevel < main->TotalLevelCount && PlayerPrefs::GetInt(LevelKeys::Unlocked(main->nowLevel + 1), 0) == 0;
}

void SkipLevelButton::Start() {
    if (!CanShowSkipLevelButton()) gameObject()->SetActive(false);
}

void SkipLevelButton::SkipLevelSuccess() {
    Main* main = Main::Sington();
    if (skipping_ || main->nowLevel >= main->TotalLevelCount) return;
    skipping_ = true;
    // The key is built before nowLevel advances; afterwards it would name the level after next.
    const std::string next = LevelKeys::Unlocked(main->nowLevel + 1);
    if (PlayerPrefs::GetInt(next, 0) == 0) PlayerPrefs::SetInt(next, 1);
    main->nowLevel += 1;
    // Restores normal speed before loading, in case time was stopped or slowed.
    TimeManager::SetScale(1);
    GameRunCtrl::LoadCurrentLevel();
}
