/*
 * Tests, grows and transforms an axis-aligned box. The containment, overlap, growth and ray
 * operations work on the corners from min() and max(), and SetMinMax turns corners back into the
 * stored centre and half sizes. Borders belong to the box, so boxes that merely touch intersect.
 */
#include "engine/core/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// The present box stays inside the result even when its size is zero, so to enclose a set of
// points begin with a box at one of them.
void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

void Bounds::Encapsulate(const Bounds& o) {
    // Two opposite corners are enough, as both boxes are aligned to the axes.
    Encapsulate(o.min());
    Encapsulate(o.max());
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    // Each axis narrows the stretch of the ray that lies between its two planes; an empty stretch
    // is a miss. Starting at 0 rejects boxes behind the origin. From x = 0 along +x, a box
    // spanning x 2 to 4 leaves 2 to 4, so the distance is 2.
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo3 = min(), hi3 = max();
    const float lo[3] = {lo3.x, lo3.y, lo3.z}, hi[3] = {hi3.x, hi3.y, hi3.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes never crosses them; it can only hit if it already runs
        // between them, and dividing by d[i] would be useless.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // Counted in lengths of ray.direction, and written only on a hit.
    if (distance) *distance = tMin;
    return true;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // The centre moves with the matrix; the half sizes grow by the absolute rotation-scale part.
    Bounds r;
    r.center = m.MultiplyPoint3x4(center);
    // Without the absolute values, negative matrix entries would shrink the box. A quarter turn
    // about z takes extents (3, 1, 2) to (1, 3, 2).
    r.extents = {std::fabs(m(0, 0)) * extents.x + std::fabs(m(0, 1)) * extents.y + std::fabs(m(0, 2)) * extents.z,
                 std::fabs(m(1, 0)) * extents.x + std::fabs(m(1, 1)) * extents.y + std::fabs(m(1, 2)) * extents.z,
                 std::fabs(m(2, 0)) * extents.x + std::fabs(m(2, 1)) * extents.y + std::fabs(m(2, 2)) * extents.z};
    return r;
}

}  // namespace engine
