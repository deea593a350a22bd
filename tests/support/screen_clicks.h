#pragma once
// Clicks as a player makes them on the real scenes: the screen point of a named object under the
// main camera, pressed and released through the running input timeline.

#include <functional>
#include <string>

#include "engine/core/core.h"
#include "engine/input/input_timeline.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"

namespace testing_support {

inline std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

// Screen pixels (origin bottom left) of the named object under the main camera; false without either.
inline bool ScreenPointOf(const std::string& object, engine::Vector2& out) {
    engine::GameObject* go = engine::GameObject::Find(object);
    engine::Camera* camera = engine::Camera::main();
    if (!go || !camera) return false;
    engine::Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
    out = {p.x, p.y};
    return true;
}

// A press on the next frame and its release on the one after.
inline bool ClickAt(engine::Vector2 screen) {
    engine::InputTimeline* timeline = engine::EngineLoop::timeline();
    if (!timeline) return false;
    const long next = engine::Time::frameCount() + 1;
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.frame = next;
    down.position = screen;
    timeline->Add(down);
    engine::InputEvent up;
    up.kind = engine::InputEvent::Kind::PointerUp;
    up.frame = next + 1;
    timeline->Add(up);
    return true;
}

inline bool Click(const std::string& object) {
    engine::Vector2 p;
    return ScreenPointOf(object, p) && ClickAt(p);
}

}  // namespace testing_support
