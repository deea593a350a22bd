#include "menus/level_select_ctrl.h"

#include "app/change_scene.h"
#include "app/main_store.h"
#include "game/level/game_run_ctrl.h"

ENGINE_REGISTER_COMPONENT(LevelSelectCtrl, "LevelSelectCtrl", engine::Component,
                          ENGINE_METHOD(LevelSelectCtrl, OnPlay), ENGINE_METHOD(LevelSelectCtrl, OnBack),
                          ENGINE_METHOD(LevelSelectCtrl, OnShop))

void LevelSelectCtrl::OnPlay() {
    Main::Sington()->SetNewNowLevel();
    GameRunCtrl::LoadCurrentLevel();
}

void LevelSelectCtrl::OnBack() { ChangeScene::StartChange("CarSelect", 1); }

void LevelSelectCtrl::OnShop() { ChangeScene::StartChange("Shop", 1); }
