#pragma once
// Screen points and rect transforms. A null camera means an overlay canvas, whose world units are
// screen pixels.

#include "engine/core/vector.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// Where the screen point's ray meets the rectangle's plane, in the rectangle's own coordinates.
// False when the ray runs along the plane or points away from it.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3* worldPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

}  // namespace RectTransformUtility
}  // namespace engine
