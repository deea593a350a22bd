#pragma once
// One piece of a road curve between two control points, as a cubic in u (0 at the start point,
// 1 at the end point), so both ends are met exactly.

#include "engine/core/vector.h"

namespace engine {

struct SplineSegment {
    // p(u) = a + b u + c u^2 + d u^3
    Vector3 a, b, c, d;

    Vector3 Position(float u) const { return a + (b + (c + d * u) * u) * u; }
    // dp/du: not normalised, zero on a segment whose ends coincide.
    Vector3 Derivative(float u) const { return b + (c * 2.0f + d * (3.0f * u)) * u; }

    // Centripetal Catmull-Rom through p1 and p2 with p0 and p3 as neighbours: no cusps or loops
    // where points bunch up, which uniform Catmull-Rom gives on uneven road spacing.
    static SplineSegment CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
};

}  // namespace engine
