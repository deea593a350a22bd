/*
 * Projects screen points onto the plane through an object's origin that faces the camera, and
 * measures drags as the difference of two such points in the object's local space.
 */
#include "engine/sprites/scroll_axis.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine::ScrollDrag {

Vector3 LocalPoint(const Transform& frame, const Camera& camera, Vector2 screen) {
    const Transform* eye = camera.transform();
    // Depth is taken along the view direction, not as the straight distance, so it stays right for
    // objects away from the centre of the view.
    float depth = Vector3::Dot(frame.position() - eye->position(), eye->forward());
    return frame.InverseTransformPoint(camera.ScreenToWorldPoint({screen.x, screen.y, depth}));
}

float Along(const Transform& frame, const Camera& camera, Vector2 from, Vector2 to, ScrollAxis axis) {
    Vector3 delta = LocalPoint(frame, camera, to) - LocalPoint(frame, camera, from);
    return axis == ScrollAxis::Horizontal ? delta.x : delta.y;
}

}  // namespace engine::ScrollDrag
