#pragma once
// The axis a scroll bar or a scrollable area moves along, and how far a pointer drag went along
// it in an object's local units (as seen by the camera that shows the object).

#include "engine/core/vector.h"

namespace engine {

class Camera;
class Transform;

enum class ScrollAxis { Horizontal, Vertical };

namespace ScrollDrag {

// The screen point on the object's plane (its distance from the camera), in its local space.
Vector3 LocalPoint(const Transform& frame, const Camera& camera, Vector2 screen);
// Local distance from 'from' to 'to' along the axis: right or up is positive.
float Along(const Transform& frame, const Camera& camera, Vector2 from, Vector2 to, ScrollAxis axis);

}  // namespace ScrollDrag
}  // namespace engine
