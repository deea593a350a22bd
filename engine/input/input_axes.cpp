/*
 * Turns held keys into axis values and answers Input's axis queries by name. GetAxis and
 * GetAxisRaw try the mouse axes first, then the keyboard names, and log an unknown name once. Raw
 * reads the keys as they are now, while Smoothed keeps a value and the frame of its last update
 * for each axis, and moves it on when it is read.
 */
#include "engine/input/input_axes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {
namespace InputAxes {
namespace {
struct Keys {
    KeyCode negative, positive, altNegative, altPositive;
};

// Indexed by Axis, so the rows must stay in the enum's order: Horizontal, Vertical, KeyTilt.
constexpr std::array<Keys, 3> kKeys{{
    {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D},
    {KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W},
    {KeyCode::Q, KeyCode::E, KeyCode::None, KeyCode::None},
}};
// Reading the same axis after this many frames jumps rather than replays: the keys in between are
// not known anyway.
constexpr long kMaxCatchUpFrames = 30;

struct AxisState {
    float value = 0;
    long frame = -1;
};

std::array<AxisState, 3>& States() {
    static std::array<AxisState, 3> states{};
    return states;
}

bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || (b != KeyCode::None && Input::GetKey(b)); }
}  // namespace

std::optional<Axis> Find(std::string_view name) {
    if (name == "Horizontal") return Axis::Horizontal;
    if (name == "Vertical") return Axis::Vertical;
    return std::nullopt;
}

// Opposite keys held together cancel to 0, while a key and its alternative count once.
float Raw(Axis axis) {
    const Keys& k = kKeys[static_cast<std::size_t>(axis)];
    return (Held(k.positive, k.altPositive) ? 1.0f : 0.0f) - (Held(k.negative, k.altNegative) ? 1.0f : 0.0f);
}

float Smoothed(Axis axis) {
    AxisState& s = States()[static_cast<std::size_t>(axis)];
    const long now = Time::frameCount();
    // Further reads in the same frame return the stored value, so the number of callers does not
    // change the speed.
    if (s.frame == now) return s.value;
    // A first read counts as one frame. Later the current frame time stands for the skipped frames
    // too: 10 frames at 0.02 s give dt 0.2, so a held key moves the value by 3 * 0.2 = 0.6.
    const long frames = s.frame < 0 ? 1 : std::min(now - s.frame, kMaxCatchUpFrames);
    s.frame = now;
    const float dt = Time::unscaledDeltaTime() * static_cast<float>(frames);
    const float target = Raw(axis);
    if (target != 0) {
        // A reversal starts from 0 rather than easing through it.
        if (s.value * target < 0) s.value = 0;
        s.value = Mathf::MoveTowards(s.value, target, kSensitivity * dt);
    } else {
        s.value = Mathf::MoveTowards(s.value, 0, kGravity * dt);
    }
    return s.value;
}

void Reset() { States() = {}; }

}  // namespace InputAxes

namespace {
void ReportUnknownAxis(std::string_view name) {
    // The transparent std::less<> lets contains look up a string_view without building a string on
    // each call.
    static std::set<std::string, std::less<>> reported;
    if (reported.contains(name)) return;
    reported.emplace(name);
    Log::Error("Input: no axis \"" + std::string(name) +
               "\" (there are \"Horizontal\", \"Vertical\", \"Mouse X\" and \"Mouse Y\")");
}

// The pointer's movement this frame, a tenth of a unit per pixel as the usual engine's input
// manager scales it; no smoothing.
std::optional<float> MouseAxis(std::string_view name) {
    if (name == "Mouse X") return Input::mouseDelta().x * 0.1f;
    if (name == "Mouse Y") return Input::mouseDelta().y * 0.1f;
    return std::nullopt;
}
}  // namespace

float Input::GetAxis(std::string_view axisName) {
    if (auto mouse = MouseAxis(axisName)) return *mouse;
    auto axis = InputAxes::Find(axisName);
    if (!axis) {
        ReportUnknownAxis(axisName);
        return 0;
    }
    return InputAxes::Smoothed(*axis);
}

float Input::GetAxisRaw(std::string_view axisName) {
    if (auto mouse = MouseAxis(axisName)) return *mouse;
    auto axis = InputAxes::Find(axisName);
    if (!axis) {
        ReportUnknownAxis(axisName);
        return 0;
    }
    return InputAxes::Raw(*axis);
}

}  // namespace engine
