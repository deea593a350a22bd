#pragma once
// Input as a player's taps reach the level's HUD: the screen point of a HUD object under the HUD
// camera, and timeline events for a frame. Shared by the chase recorder and the HUD scene tests.
// Header-only: the test program compiles only *_test.cpp files under this folder.

#include "engine/core/core.h"
#include "engine/input/input_timeline.h"
#include "engine/render/camera.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"

namespace game_testing {

// Screen pixels (origin bottom left) of 't' plus 'offset' seen by the HUD camera; zero without one.
inline engine::Vector2 HudScreenPoint(const engine::Transform* t, engine::Vector3 offset = {}) {
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    engine::Camera* hud = run && run->ui ? run->ui->uicamera.Get() : nullptr;
    if (!hud || !t) return {};
    engine::Vector3 p = hud->WorldToScreenPoint(t->position() + offset);
    return {p.x, p.y};
}

inline engine::InputEvent TimelineEvent(engine::InputEvent::Kind kind, long frame) {
    engine::InputEvent e;
    e.kind = kind;
    e.frame = frame;
    return e;
}

}  // namespace game_testing
