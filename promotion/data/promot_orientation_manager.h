#pragma once
// Keeps the game's own orientation setting, switches the screen to a promotion window's setting
// and back, and completes a switch to free rotation once the device is turned into an allowed
// position. One object, made once, kept across scene loads.

#include <string>

#include "engine/core/core.h"
#include "promotion/data/screen_orientation_config.h"

namespace PromotSystem {

class PromotOrientationManager : public engine::Component {
    ENGINE_COMPONENT(PromotOrientationManager)
public:
    // The manager, made on first call; null once it was made and is gone.
    static PromotOrientationManager* Instance();
    static PromotOrientationManager* existing();

    bool useOldDefaultSet = false;
    ScreenOrientationConfig oldInitOrientationConfig;
    ScreenOrientationConfig target;
    ScreenOrientation preOrientation = ScreenOrientation::AutoRotation;
    ScreenOrientation tempOrientation = ScreenOrientation::AutoRotation;
    bool needCheckScreenRotation = false;
    bool hasSetAutoRotation = false;
    bool allowPortraitUpsideDown = true;

    static ScreenOrientation screenOrientation();
    static int deviceOrientation();
    static ScreenOrientation screenDirection();
    static int deviceDirection();

    void SetOrientationConfig(const ScreenOrientationConfig& config);
    void SetOrientationConfig(ScreenOrientation orientation, bool autorotateToLandscapeRight, bool autorotateToLandscapeLeft,
                              bool autorotateToPortrait, bool autorotateToPortraitUpsideDown);
    void SetToInitOrientationConfig() { SetOrientationConfig(oldInitOrientationConfig); }
    static bool CheckIsAvailableOrientation(ScreenOrientation orientation, const ScreenOrientationConfig& config);
    static void SetScreenOrientationAndCheckUpsideDown(ScreenOrientation targetOrientation, bool& allowPortraitUpsideDown);
    static std::string GetTargetName() { return "PromotOrientationManager"; }
    static bool GetTargetScreenDirection(int deviceOrientation, ScreenOrientation& direction);
    std::string GetTargetConfigInfo() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Forget();

private:
    static bool Permits(const ScreenOrientationConfig& config, ScreenOrientation position);
    static void ApplyPermissions(const ScreenOrientationConfig& config);
};

}  // namespace PromotSystem
