#pragma once
// The screen's orientation setting, its four rotation permissions and the device's position.
// A desktop window does not turn: setting an orientation records it, and the current orientation
// and the device's position follow the window's shape (wide: landscape left, else portrait)
// unless a test sets them.

#include <optional>

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };
// Device positions share the numbers 1 to 4 with the screen; 5 and 6 lie flat.
enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6 };

namespace ScreenRotation {

// The orientation the screen shows now.
ScreenOrientation orientation();
// The setting last asked for (AutoRotation at start).
ScreenOrientation setting();
void SetOrientation(ScreenOrientation orientation);
DeviceOrientation deviceOrientation();

bool autorotateToPortrait();
bool autorotateToPortraitUpsideDown();
bool autorotateToLandscapeLeft();
bool autorotateToLandscapeRight();
void SetAutorotateToPortrait(bool allowed);
void SetAutorotateToPortraitUpsideDown(bool allowed);
void SetAutorotateToLandscapeLeft(bool allowed);
void SetAutorotateToLandscapeRight(bool allowed);

// Tests turn the screen and the device by hand; nullopt returns to the window's shape.
void SetScreenForTests(std::optional<ScreenOrientation> orientation);
void SetDeviceForTests(std::optional<DeviceOrientation> position);
// Back to the start: free rotation, every permission granted, nothing set by tests.
void Reset();

}  // namespace ScreenRotation

}  // namespace engine
