#pragma once
// Rotations. Euler angles are in degrees and apply z first, then x, then y; a positive angle about
// y turns right (forward towards +x), a positive angle about x tips forward downwards.

#include <cmath>

#include "engine/core/vector.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Looks along 'forward' with 'up' as near to up as it can; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Angles in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (m < 1e-6f) return Identity();
        return {x / m, y / m, z / m, w / m};
    }

    // Inline: transforms compose these many times a frame.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.9999990f; }
};

}  // namespace engine
