#pragma once
// An axis-aligned box given by its centre and half sizes.

#include "engine/core/matrix4x4.h"
#include "engine/core/ray.h"
#include "engine/core/vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi);
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& o);
    // Distance along the ray to the box (0 when the origin is inside); false when it misses.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
    // The box that holds this box after the matrix is applied (world bounds of a local box).
    Bounds Transformed(const Matrix4x4& m) const;
};

}  // namespace engine
