/*
 * Converts screen points to points on a rectangle by meeting a ray with the rectangle's plane, and
 * world points back to screen points. The containment test uses the local conversion, which in
 * turn uses the world one. A miss in the first step therefore comes back as false from all three,
 * with the output left unwritten.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3* worldPoint) {
    if (!rect) return false;
    Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                     : Ray(Vector3(screenPoint.x, screenPoint.y, -1000), Vector3(0, 0, 1));
    Vector3 normal = rect->rotation() * Vector3(0, 0, -1);
    float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return false;
    // The sign of the normal cancels out, so both faces can be hit. For an unrotated overlay
    // rectangle at z 0 this is -1000 / -1, so t = 1000.
    float t = Vector3::Dot(rect->position() - ray.origin, normal) / along;
    if (t < 0) return false;
    if (worldPoint) *worldPoint = ray.GetPoint(t);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, &world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    // The point lies on the rectangle's own plane, so the dropped local z is zero apart from
    // rounding.
    if (localPoint) *localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    if (!rect) return false;
    // A rectangle scaled flat covers nothing; mapped back through a zero scale every point would
    // land on its pivot and seem inside.
    Vector3 scale = rect->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local) && rect->rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine::RectTransformUtility
