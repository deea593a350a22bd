#pragma once
// Scripted input for headless runs and tests: events by frame number, read from JSON.
//
// {"events": [
//   {"frame": 10, "key": "Escape", "down": true},
//   {"frame": 12, "key": "Escape", "down": false},
//   {"frame": 20, "pointer": "down", "x": 640, "y": 360},   // screen pixels, origin bottom left
//   {"frame": 21, "pointer": "move", "x": 650, "y": 360},
//   {"frame": 22, "pointer": "up"},
//   {"frame": 30, "tilt": [0.2, 0, -1]},
//   {"frame": 40, "text": "Hi é"},        // typed into a focused text field (UTF-8)
//   {"frame": 50, "scroll": [0, -1]},      // wheel notches, x right, y away from the player
//   {"frame": 60, "focus": false}          // the application loses its focus (true: regains it)
// ]}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"

namespace engine {

struct InputEvent {
    enum class Kind { Key, PointerDown, PointerMove, PointerUp, Tilt, Text, Scroll, Focus } kind = Kind::Key;
    long frame = 0;
    KeyCode key = KeyCode::None;
    bool down = false;  // a key went down; for focus: the focus is had
    Vector2 position;
    Vector3 tilt;
    std::string text;
    Vector2 scroll;
};

class InputTimeline {
public:
    // Parses the file; on failure returns nothing and 'error' names the file and the bad entry.
    static std::optional<InputTimeline> LoadFile(const std::string& path, std::string* error);
    static std::optional<InputTimeline> Parse(const std::string& json, const std::string& sourceName,
                                              std::string* error);

    // Feeds Input with the events of this frame (call after Input::BeginFrame); focus changes go
    // to 'onFocus', as the window's own do.
    void Apply(long frame, const std::function<void(bool)>& onFocus = {}) const;
    // Adds an event after those of its frame, so a run can be recorded while it plays.
    void Add(const InputEvent& event);
    // The timeline as Parse reads it back, event for event.
    std::string ToJson() const;
    const std::vector<InputEvent>& Events() const { return events_; }

private:
    std::vector<InputEvent> events_;  // sorted by frame, stable
};

}  // namespace engine
