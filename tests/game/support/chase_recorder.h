#pragma once
// The scripted player recorded as a real player's input: its keys and its clicks on the HUD's item
// buttons go into the running input timeline, which the engine plays like any other, so the saved
// timeline replays the same chase in the game (headless, or in a window).
// Header-only: the test program compiles only *_test.cpp files under this folder.

#include "engine/input/input_timeline.h"
#include "engine/runtime/engine_loop.h"
#include "game/hud/in_game_ui.h"
#include "game/items/item_button.h"
#include "game/support/chase_driver.h"
#include "game/support/hud_input.h"

namespace game_testing {

class ChaseRecorder {
public:
    // Records this frame's controls for the next frame; false when the run plays no timeline.
    bool RecordOneFrame(float dt) {
        engine::InputTimeline* timeline = engine::EngineLoop::timeline();
        if (!timeline) return false;
        const long next = engine::Time::frameCount() + 1;
        ChaseDriver::Controls c = driver_.Decide(dt);
        Key(*timeline, next, engine::KeyCode::UpArrow, c.gas, held_.gas);
        Key(*timeline, next, engine::KeyCode::DownArrow, c.brake, held_.brake);
        Key(*timeline, next, engine::KeyCode::LeftArrow, c.left, held_.left);
        Key(*timeline, next, engine::KeyCode::RightArrow, c.right, held_.right);

        GameRunCtrl* run = GameRunCtrl::GetSingle();
        if (pointerDown_) {
            timeline->Add(TimelineEvent(engine::InputEvent::Kind::PointerUp, next));
            pointerDown_ = false;
        } else if (run) {
            // One click at a time, on a button that can be used, as a player would tap it.
            const std::pair<bool, ItemButton*> wanted[] = {
                {c.emp, run->empButton.Get()}, {c.oil, run->oliButton.Get()}, {c.boost, run->boostButton.Get()}};
            for (const auto& [want, button] : wanted) {
                if (!want || !button || !button->isCanUse()) continue;
                engine::InputEvent down = TimelineEvent(engine::InputEvent::Kind::PointerDown, next);
                down.position = HudScreenPoint(button->transform());
                timeline->Add(down);
                pointerDown_ = true;
                break;
            }
        }
        return true;
    }

private:
    static void Key(engine::InputTimeline& timeline, long frame, engine::KeyCode key, bool want, bool& held) {
        if (want == held) return;
        engine::InputEvent e = TimelineEvent(engine::InputEvent::Kind::Key, frame);
        e.key = key;
        e.down = want;
        timeline.Add(e);
        held = want;
    }

    ChaseDriver driver_;
    ChaseDriver::Controls held_;
    bool pointerDown_ = false;
};

}  // namespace game_testing
