/*
 * Answers orientation queries from one shared state in a fixed priority: a value set by a test,
 * then a fixed setting, then the window's shape. The device's position has no middle step, so a
 * fixed setting does not change it. The four permissions are stored and read back here without
 * influencing the orientation returned.
 */
#include "engine/core/screen_orientation.h"

#include "engine/core/screen.h"
#include "engine/runtime/engine_loop.h"

namespace engine::ScreenRotation {

namespace {

struct State {
    ScreenOrientation setting = ScreenOrientation::AutoRotation;
    bool portrait = true, upsideDown = true, landscapeLeft = true, landscapeRight = true;
    std::optional<ScreenOrientation> testScreen;
    std::optional<DeviceOrientation> testDevice;
};

// Built on first use, so a call made during another file's static initialisation finds it ready.
State& The() {
    static State state;
    return state;
}

// Registers the shutdown hook at load time, so settings from one run do not reach a later one in
// the same process. The variable exists only to make the call happen.
[[maybe_unused]] const int kReset =
    EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { Reset(); });

// A square window is not wide: 800 by 800 counts as portrait.
bool Wide() { return Screen::width() > Screen::height(); }

}  // namespace

ScreenOrientation orientation() {
    const State& s = The();
    if (s.testScreen) return *s.testScreen;
    // AutoRotation and Unknown name no particular side, so both fall through to the window's
    // shape.
    if (s.setting != ScreenOrientation::AutoRotation && s.setting != ScreenOrientation::Unknown) return s.setting;
    return Wide() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ScreenOrientation setting() { return The().setting; }

void SetOrientation(ScreenOrientation orientation) {
    State& s = The();
    s.setting = orientation;
    // A test's screen turns as a device's would when a fixed orientation is set.
    if (s.testScreen && orientation != ScreenOrientation::AutoRotation && orientation != ScreenOrientation::Unknown)
        s.testScreen = orientation;
}

DeviceOrientation deviceOrientation() {
    const State& s = The();
    if (s.testDevice) return *s.testDevice;
    return Wide() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

bool autorotateToPortrait() { return The().portrait; }
bool autorotateToPortraitUpsideDown() { return The().upsideDown; }
bool autorotateToLandscapeLeft() { return The().landscapeLeft; }
bool autorotateToLandscapeRight() { return The().landscapeRight; }
void SetAutorotateToPortrait(bool allowed) { The().portrait = allowed; }
void SetAutorotateToPortraitUpsideDown(bool allowed) { The().upsideDown = allowed; }
void SetAutorotateToLandscapeLeft(bool allowed) { The().landscapeLeft = allowed; }
void SetAutorotateToLandscapeRight(bool allowed) { The().landscapeRight = allowed; }

void SetScreenForTests(std::optional<ScreenOrientation> orientation) { The().testScreen = orientation; }
void SetDeviceForTests(std::optional<DeviceOrientation> position) { The().testDevice = position; }
void Reset() { The() = State(); }

}  // namespace engine::ScreenRotation
