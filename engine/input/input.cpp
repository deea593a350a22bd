/*
 * Keeps one process-wide record of keys, mouse buttons, pointer, tilt, wheel and typed text, which
 * the feeding calls write and the query calls read. A frame starts with BeginFrame, which drops
 * the previous frame's marks and sums; the feeding calls must come after it, or their down and up
 * marks are lost before game code sees them. Touches are derived from button 0 and the pointer,
 * and acceleration adds the smoothed keyboard tilt to the stored one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

#include "engine/input/input_axes.h"

namespace engine {
namespace {
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kButtonCount = 3;  // left, right, middle

struct Marks {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    // Only a change of state leaves a mark, so a key repeat that reports down again does not count
    // as a new press. Down then up within one frame leaves both marks set with held false, so a
    // quick tap is still seen.
    void Set(bool down) {
        if (down && !held) wentDown = true;
        if (!down && held) wentUp = true;
        held = down;
    }
};

struct InputState {
    std::array<Marks, kKeyCount> keys{};
    std::array<Marks, kButtonCount> buttons{};
    Vector2 mouse;
    Vector2 mouseAtFrameStart;
    Vector3 tilt{0, 0, -1};
    Vector2 scroll;
    std::string typed;
    bool textInputRequested = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// Null for KeyCode::None (index 0) and for anything outside the enum; queries then read false and
// SetKey does nothing.
Marks* KeyMarks(KeyCode key) {
    int index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCount) return nullptr;
    return &State().keys[static_cast<std::size_t>(index)];
}

Marks* ButtonMarks(int button) {
    if (button < 0 || button >= kButtonCount) return nullptr;
    return &State().buttons[static_cast<std::size_t>(button)];
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    const Marks* m = KeyMarks(key);
    return m && m->held;
}
bool Input::GetKeyDown(KeyCode key) {
    const Marks* m = KeyMarks(key);
    return m && m->wentDown;
}
bool Input::GetKeyUp(KeyCode key) {
    const Marks* m = KeyMarks(key);
    return m && m->wentUp;
}
// Mouse buttons count as keys here, and so does a touch, which is button 0.
bool Input::anyKey() {
    for (const Marks& m : State().keys)
        if (m.held) return true;
    for (const Marks& m : State().buttons)
        if (m.held) return true;
    return false;
}

bool Input::GetMouseButton(int button) {
    const Marks* m = ButtonMarks(button);
    return m && m->held;
}
bool Input::GetMouseButtonDown(int button) {
    const Marks* m = ButtonMarks(button);
    return m && m->wentDown;
}
bool Input::GetMouseButtonUp(int button) {
    const Marks* m = ButtonMarks(button);
    return m && m->wentUp;
}
Vector2 Input::mousePosition() { return State().mouse; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

const std::string& Input::inputString() { return State().typed; }

void Input::RequestTextInput() { State().textInputRequested = true; }
bool Input::textInputRequested() { return State().textInputRequested; }

// The finger is the left button: it counts while held and in the frame it lifts.
int Input::touchCount() {
    const Marks& finger = State().buttons[0];
    return finger.held || finger.wentUp ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    Touch touch;
    if (index != 0 || touchCount() == 0) return touch;
    const InputState& s = State();
    const Marks& finger = s.buttons[0];
    touch.position = s.mouse;
    // A press and release inside one frame reads as Ended: the finger is no longer down.
    if (finger.wentUp) {
        touch.phase = TouchPhase::Ended;
    } else if (finger.wentDown) {
        // Returns before the delta is filled in: the pointer has just jumped to where the finger
        // landed, and that jump is not a drag.
        touch.phase = TouchPhase::Began;
        return touch;
    } else {
        touch.phase = s.mouse == s.mouseAtFrameStart ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    touch.deltaPosition = s.mouse - s.mouseAtFrameStart;
    return touch;
}

Vector3 Input::acceleration() {
    Vector3 tilt = State().tilt;
    // The sum is held within 1 g: a stored x of 0.8 with E fully held gives 0.8 + 0.5 = 1.3,
    // clamped to 1.
    if (float keys = InputAxes::Smoothed(InputAxes::Axis::KeyTilt); keys != 0)
        tilt.x = std::clamp(tilt.x + keys * InputAxes::kKeyTiltG, -1.0f, 1.0f);
    return tilt;
}

// Held states, pointer position and tilt carry over; only what belongs to a single frame is
// cleared.
void Input::BeginFrame() {
    InputState& s = State();
    for (Marks& m : s.keys) m.wentDown = m.wentUp = false;
    for (Marks& m : s.buttons) m.wentDown = m.wentUp = false;
    s.mouseAtFrameStart = s.mouse;
    s.scroll = {};
    s.typed.clear();
    s.textInputRequested = false;
}

void Input::SetKey(KeyCode key, bool down) {
    if (Marks* m = KeyMarks(key)) m->Set(down);
}
void Input::SetMouseButton(int button, bool down) {
    if (Marks* m = ButtonMarks(button)) m->Set(down);
}
void Input::SetMousePosition(Vector2 position) { State().mouse = position; }
Vector2 Input::mouseDelta() { return State().mouse - State().mouseAtFrameStart; }
void Input::SetAcceleration(Vector3 tilt) { State().tilt = tilt; }
void Input::AddMouseScroll(Vector2 notches) { State().scroll = State().scroll + notches; }
void Input::AddInputString(std::string_view typed) {
    // The cast matters where char is signed: bytes of a multi-byte UTF-8 character would be
    // negative and dropped as control characters.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) State().typed += c;
}
void Input::Reset() {
    State() = InputState{};
    InputAxes::Reset();
}

}  // namespace engine
