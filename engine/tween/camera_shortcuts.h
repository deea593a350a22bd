#pragma once
// Tweens of a Camera's settings; the camera is the target (see transform_shortcuts.h).

#include "engine/render/camera.h"
#include "engine/tween/tween_handle.h"

namespace engine::Tweens {

Tween FieldOfView(Camera* camera, float endDegrees, float seconds);

}  // namespace engine::Tweens
