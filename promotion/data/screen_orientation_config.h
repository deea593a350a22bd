#pragma once
// A screen orientation setting with its four rotation permissions, and the snapshot of the
// game's own setting taken once.

#include <string>

#include "engine/core/screen_orientation.h"

namespace PromotSystem {

using engine::ScreenOrientation;

struct ScreenOrientationConfig {
    std::string name;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;

    std::string ToString() const;

    static inline ScreenOrientationConfig* initOrientationConfigStorage = nullptr;
    static ScreenOrientationConfig& initOrientationConfig();
    // The current setting; more than one permission makes it AutoRotation.
    static ScreenOrientationConfig GetOrientationConfig();
    static ScreenOrientationConfig& InitOrientationConfig();
    static bool CheckIsAutoRotation(const ScreenOrientationConfig& config);
    static ScreenOrientation ClampScreenDirectionType(ScreenOrientation target);
    static void Forget();
};

}  // namespace PromotSystem
