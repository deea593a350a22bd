/*
 * Gives To a getter and setter over the camera's fieldOfView, and makes the camera the target so
 * the tween stops once it is destroyed.
 */
#include "engine/tween/camera_shortcuts.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {

Tween FieldOfView(Camera* camera, float endDegrees, float seconds) {
    if (!camera) {
        Log::Error("Tweens::FieldOfView: no camera given; no tween made");
        return {};
    }
    return To([camera] { return camera->fieldOfView; }, [camera](float v) { camera->fieldOfView = v; }, endDegrees,
              seconds)
        .SetTarget(camera);
}

}  // namespace engine::Tweens
