/*
 * Keeps the control scheme in the preferences and mirrors it in the selection marks. Each choice
 * passes through Select, which stores it, updates the marks and asks a running level to refresh.
 * Start replays the stored choice along the same route.
 */
#include "menus/setting.h"

#include "app/change_scene.h"
#include "engine/prefs/player_prefs.h"
#include "game/level/game_run_ctrl.h"

ENGINE_REGISTER_COMPONENT(Setting, "Setting", engine::Component, ENGINE_METHOD(Setting, SetCtrl1),
                          ENGINE_METHOD(Setting, SetCtrl2), ENGINE_METHOD(Setting, SetCtrl3),
                          ENGINE_METHOD(Setting, OnCover))

void Setting::Awake() { _instance = this; }

void Setting::Start() {
    // The stored numbers do not follow the button order: buttons 1, 2 and 3 store 1, 0 and 2.
    // These cases must match the values the SetCtrl methods pass.
    switch (engine::PlayerPrefs::GetInt(kCtrlKey, 2)) {
        case 1: SetCtrl1(); break;
        case 0: SetCtrl2(); break;
        case 2: SetCtrl3(); break;
        default: break;  // a value of no scheme selects nothing
    }
}

void Setting::SetCtrl1() { Select(1, ctrl1.Get()); }

void Setting::SetCtrl2() { Select(0, ctrl2.Get()); }

void Setting::SetCtrl3() { Select(2, ctrl3.Get()); }

void Setting::Select(int stored, engine::Sprite2D* mark) {
    engine::PlayerPrefs::SetInt(kCtrlKey, stored);
    for (const auto& each : {ctrl1, ctrl2, ctrl3})
        if (each) each->gameObject()->SetActive(each.Get() == mark);
    FreshControlType();
}

void Setting::FreshControlType() {
    // Without a running level there is nothing to refresh, and the stored choice is enough.
    if (GameRunCtrl* run = GameRunCtrl::GetSingle()) run->FreshControlType();
}

void Setting::OnCover() { ChangeScene::StartChange("Cover", 1); }

void Setting::VisitFields(engine::FieldVisitor& v) {
    v.Field("ctrl1", ctrl1);
    v.Field("ctrl2", ctrl2);
    v.Field("ctrl3", ctrl3);
}
