#include "engine/spline/spline_segment.h"

#include <cmath>

namespace engine {

namespace {
// Knot spacing of the centripetal form; a floor keeps coincident points from dividing by zero.
float KnotStep(Vector3 from, Vector3 to) { return std::fmax(std::sqrt(Vector3::Distance(from, to)), 1e-4f); }
}  // namespace

SplineSegment SplineSegment::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    float t01 = KnotStep(p0, p1), t12 = KnotStep(p1, p2), t23 = KnotStep(p2, p3);
    // Hermite tangents of the non-uniform form, scaled to the segment's own 0..1 parameter.
    Vector3 m1 = ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12) * t12;
    Vector3 m2 = ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23) * t12;
    SplineSegment s;
    s.a = p1;
    s.b = m1;
    s.c = (p2 - p1) * 3.0f - m1 * 2.0f - m2;
    s.d = (p1 - p2) * 2.0f + m1 + m2;
    return s;
}

}  // namespace engine
