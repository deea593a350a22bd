#pragma once
// Tweens of a Transform's placement. Each has the transform as its target, so
// Tweens::Kill(transform) stops it, and it ends silently when the transform is destroyed.
// A null transform is reported and gives an empty handle.

#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"

namespace engine::Tweens {

Tween LocalMove(Transform* transform, Vector3 endValue, float seconds);
Tween Move(Transform* transform, Vector3 endValue, float seconds);
Tween Scale(Transform* transform, Vector3 endValue, float seconds);  // the local scale
Tween LocalRotate(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);

}  // namespace engine::Tweens
