#include "game/hud/in_game_ui.h"

#include <string>

#include "game/hud/car_ui_ctrl.h"
#include "game/hud/card.h"
#include "game/hud/mini_map.h"
#include "game/results/lose_info.h"
#include "game/results/win_menu.h"
#include "ui/widget_tween.h"

ENGINE_REGISTER_COMPONENT(InGameUI, "InGameUI", engine::Component,
                          ENGINE_METHOD(InGameUI, ShowOverScreenDetailInfo),
                          ENGINE_METHOD(InGameUI, InitBlackMask), ENGINE_METHOD(InGameUI, DownGas),
                          ENGINE_METHOD(InGameUI, UpGas), ENGINE_METHOD(InGameUI, DownBreak),
                          ENGINE_METHOD(InGameUI, UpBreak), ENGINE_METHOD(InGameUI, DownLeft),
                          ENGINE_METHOD(InGameUI, UpLeft), ENGINE_METHOD(InGameUI, DownRight),
                          ENGINE_METHOD(InGameUI, UpRight))

void InGameUI::SetTime(int stime) {
    if (timeTxt) timeTxt->SetText(std::to_string(stime) + "s");
}

void InGameUI::ShowOverScreenDetailInfo() { overDetailShown = true; }

void InGameUI::InitBlackMask() {
    if (!blackMask) return;
    blackMask->gameObject()->SetActive(true);
    blackMask->Show();
}

void InGameUI::VisitFields(engine::FieldVisitor& v) {
    v.Field("carDir", carDir);
    v.Field("winmenu", winmenu);
    v.Field("card", card);
    v.Field("inUI", inUI);
    v.Field("pause", pause);
    v.Field("loseinfo", loseinfo);
    v.Field("overDetailInfo", overDetailInfo);
    v.Field("minimap", minimap);
    v.Field("gasButton", gasButton);
    v.Field("breakButton", breakButton);
    v.Field("leftButton", leftButton);
    v.Field("rightButton", rightButton);
    v.Field("timeTxt", timeTxt);
    v.Field("lightButton", lightButton);
    v.Field("blackMask", blackMask);
}
