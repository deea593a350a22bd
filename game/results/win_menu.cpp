#include "game/results/win_menu.h"

ENGINE_REGISTER_COMPONENT(WinMenu, "WinMenu", engine::Component, ENGINE_METHOD(WinMenu, ShowInfo))

void WinMenu::ShowInfo() {
    shown = true;
    engine::Log::Info("WinMenu: level won");
}
