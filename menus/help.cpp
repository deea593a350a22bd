/*
 * Keeps the visit count in showHelp and in the player prefs, and passes the scene's buttons on.
 */
#include "menus/help.h"

#include "app/change_scene.h"
#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/engine_loop.h"

ENGINE_REGISTER_COMPONENT(Help, "Help", engine::Component, ENGINE_METHOD(Help, OnBack),
                          ENGINE_METHOD(Help, OnMoreGame))

namespace {
// The static count outlives the scenes, so it is cleared at shutdown.
[[maybe_unused]] const int kResetHook = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { Help::showHelp = 0; });
}

int Help::GetShowHelpCount() {
    showHelp = engine::PlayerPrefs::GetInt(kShowHelpKey, 0);
    return showHelp;
}

void Help::Start() {
    if (!engine::AudioController::IsPlaying("music")) Main::Sington()->PlayMusic("music");
    // Counts on from memory, not from the prefs: GetShowHelpCount must have run earlier to carry
    // on the stored count.
    showHelp += 1;
    engine::PlayerPrefs::SetInt(kShowHelpKey, showHelp);
}

void Help::OnBack() { ChangeScene::StartChange("Cover", 1); }

void Help::OnMoreGame() { Main::Sington()->MoreGames(); }
