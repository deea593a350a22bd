/*
 * Start picks the opening panel from the static showItemFirst, and ShowItems and ShowCoins swap
 * the two panels by name. Being static, the flag can be set before this scene exists.
 */
#include "menus/shop.h"

#include "app/change_scene.h"
#include "app/main_store.h"
#include "engine/runtime/engine_loop.h"
#include "ui/ui_tween_ctrl.h"

ENGINE_REGISTER_COMPONENT(Shop, "Shop", engine::Component, ENGINE_METHOD(Shop, ShowItems),
                          ENGINE_METHOD(Shop, ShowCoins), ENGINE_METHOD(Shop, OnHome), ENGINE_METHOD(Shop, OnBack),
                          ENGINE_METHOD(Shop, OnMoreGame))

namespace {
// The flag outlives scenes, so it is reset at engine shutdown. The constant exists only to run its
// initializer, which registers the hook.
[[maybe_unused]] const int kResetHook = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { Shop::showItemFirst = false; });
constexpr float kBackSpeed = 3;
}  // namespace

void Shop::Start() {
    if (showItemFirst)
        ShowItems();
    else
        ShowCoins();
    // The request is good for one visit; the next opens on the coins panel unless asked again.
    showItemFirst = false;
}

void Shop::ShowItems() {
    UITweenCtrl::SingTon()->Hide("Coins");
    UITweenCtrl::SingTon()->Show("Items");
}

void Shop::ShowCoins() {
    UITweenCtrl::SingTon()->Show("Coins");
    UITweenCtrl::SingTon()->Hide("Items");
}

void Shop::OnHome() { ChangeScene::StartChange("Cover", 1); }

void Shop::OnBack() {
    // Works on a copy, so the fallback leaves lastSceneName untouched; "Shop" itself is rejected
    // because going back would only reopen the shop.
    std::string back = ChangeScene::lastSceneName;
    // Opened straight from the command line or a test, the shop knows no way back: the title is one.
    if (back.empty() || back == "Shop") {
        engine::Log::Warning("Shop: no scene to go back to; going to \"Cover\"");
        back = "Cover";
    }
    ChangeScene::StartChange(back, kBackSpeed);
}

void Shop::OnMoreGame() { Main::Sington()->MoreGames(); }
