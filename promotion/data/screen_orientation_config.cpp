/*
 * Captures the game's rotation setting as a value and keeps one shared copy of the first capture.
 * GetOrientationConfig reads the live state from the engine and the orientation manager on each
 * call, while InitOrientationConfig fills a function-local static from it and afterwards returns
 * that same object. An empty name marks the shared copy as not yet filled. A shutdown hook resets
 * it, so the next request captures afresh.
 */
#include "promotion/data/screen_orientation_config.h"

#include "engine/core/format.h"
#include "engine/runtime/engine_loop.h"
#include "promotion/data/promot_orientation_manager.h"

namespace PromotSystem {

namespace R = engine::ScreenRotation;

namespace {
const char* Name(ScreenOrientation o) {
    // Indexed by the enum's number, so the order has to follow ScreenOrientation.
    static const char* kNames[] = {"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"};
    int i = static_cast<int>(o);
    return i >= 0 && i <= 5 ? kNames[i] : "Unknown";
}
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { ScreenOrientationConfig::Forget(); });
}  // namespace

std::string ScreenOrientationConfig::ToString() const {
    return engine::Format("{5} Config {0}:{1},{2},{3},{4}", std::string(Name(orientation)), autorotateToLandscapeLeft,
                          autorotateToLandscapeRight, autorotateToPortrait, autorotateToPortraitUpsideDown, name);
}

ScreenOrientationConfig& ScreenOrientationConfig::initOrientationConfig() {
    static ScreenOrientationConfig config;
    return config;
}

ScreenOrientationConfig ScreenOrientationConfig::GetOrientationConfig() {
    ScreenOrientationConfig config;
    config.orientation = PromotOrientationManager::screenOrientation();
    config.autorotateToLandscapeRight = R::autorotateToLandscapeRight();
    config.autorotateToLandscapeLeft = R::autorotateToLandscapeLeft();
    config.autorotateToPortrait = R::autorotateToPortrait();
    config.autorotateToPortraitUpsideDown = R::autorotateToPortraitUpsideDown();
    if (CheckIsAutoRotation(config)) config.orientation = ScreenOrientation::AutoRotation;
    return config;
}

ScreenOrientationConfig& ScreenOrientationConfig::InitOrientationConfig() {
    ScreenOrientationConfig& init = initOrientationConfig();
    if (init.name.empty()) {
        init = GetOrientationConfig();
        // Set after the assignment, which copies the fresh capture's empty name; without this line
        // each later call would capture again.
        init.name = "Init Orientation Config";
    }
    return init;
}

bool ScreenOrientationConfig::CheckIsAutoRotation(const ScreenOrientationConfig& c) {
    // The flags add up as 0 or 1: both landscape sides give 2 and count as auto-rotation, portrait
    // alone gives 1 and does not.
    int allowed = c.autorotateToLandscapeRight + c.autorotateToLandscapeLeft + c.autorotateToPortrait +
                  c.autorotateToPortraitUpsideDown;
    return allowed > 1;
}

ScreenOrientation ScreenOrientationConfig::ClampScreenDirectionType(ScreenOrientation target) {
    switch (target) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown: return ScreenOrientation::Portrait;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: return ScreenOrientation::LandscapeLeft;
        // AutoRotation and other values outside the four fixed sides fall back to the manager's
        // present direction.
        default: return PromotOrientationManager::screenDirection();
    }
}

void ScreenOrientationConfig::Forget() { initOrientationConfig() = ScreenOrientationConfig(); }

}  // namespace PromotSystem
