#pragma once
// A developer's hand on the test panels: clicks at a canvas control's screen rectangle and typing
// into a text field, through the running input timeline.

#include <string>

#include "engine/core/core.h"
#include "engine/input/input_timeline.h"
#include "engine/runtime/engine_loop.h"
#include "engine/ui/rect_transform.h"
#include "support/screen_clicks.h"

namespace panel_input {

// The centre of the control's rectangle on an overlay canvas, in screen pixels.
inline bool CentreOf(const engine::RectTransform* rect, engine::Vector2& out) {
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    out = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    return true;
}

inline bool Click(const engine::RectTransform* rect) {
    engine::Vector2 at;
    return CentreOf(rect, at) && testing_support::ClickAt(at);
}

inline bool Click(const std::string& control) {
    engine::GameObject* go = engine::GameObject::Find(control);
    return go && Click(go->GetComponent<engine::RectTransform>());
}

// A click into the field, the text typed two frames on and Return after it; six frames in all.
inline bool Type(const std::string& field, const std::string& text) {
    if (!Click(field)) return false;
    engine::InputTimeline* timeline = engine::EngineLoop::timeline();
    const long at = engine::Time::frameCount() + 3;
    engine::InputEvent typed;
    typed.kind = engine::InputEvent::Kind::Text;
    typed.frame = at;
    typed.text = text;
    timeline->Add(typed);
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::Key;
    down.key = engine::KeyCode::Return;
    down.down = true;
    down.frame = at + 1;
    timeline->Add(down);
    engine::InputEvent up = down;
    up.down = false;
    up.frame = at + 2;
    timeline->Add(up);
    return true;
}

}  // namespace panel_input
