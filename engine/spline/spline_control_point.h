#pragma once
// A control point of a road spline: a child object of the spline's object, ordered by its sibling
// index. Its position is met exactly by the curve, so cars can use the points as waypoints.
// Game code may derive from it to carry its own data; the spline finds derived points too:
//
//   class RoadPoint : public engine::SplineControlPoint { ENGINE_COMPONENT(RoadPoint) ... };
//   ENGINE_REGISTER_COMPONENT(RoadPoint, "RoadPoint", engine::SplineControlPoint)

#include "engine/core/component.h"

namespace engine {

class Spline;

class SplineControlPoint : public Component {
    ENGINE_COMPONENT(SplineControlPoint)
public:
    // The spline on the parent object; null when the parent has none.
    Spline* spline() const;
    // Position in the spline's list, -1 when not part of a spline.
    int index() const;
    bool IsFirst() const;
    bool IsLast() const;
};

}  // namespace engine
