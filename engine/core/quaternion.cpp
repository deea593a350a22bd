/*
 * Builds rotations from axes, Euler angles or a viewing direction, converts them back to angles,
 * and blends or steps between them. Euler composes three AngleAxis turns and EulerAngles undoes
 * that same order, so the two must change together. RotateTowards measures the gap with Angle and
 * hands Slerp the fraction to cover.
 */
#include "engine/core/quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first, which gives the z, x, y order.
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
}


static float WrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360 in float; this brings it
    // back to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion n = Normalized();
    // In double, and the pitch from atan2 of both its terms: asin of one term loses up to a degree
    // or two within a degree of straight up or down.
    double x = n.x, y = n.y, z = n.z, w = n.w;
    // Rotation matrix terms for R = Ry * Rx * Rz.
    double r02 = 2 * (x * z + w * y);
    double r22 = 1 - 2 * (x * x + y * y);
    double r12 = 2 * (y * z - w * x);
    double r10 = 2 * (x * y + w * z);
    double r11 = 1 - 2 * (x * x + z * z);
    double r00 = 1 - 2 * (y * y + z * z);
    double r20 = 2 * (x * z - w * y);
    // This root is never negative, so the pitch stays within -90..90 before wrapping; -30 is
    // returned as 330.
    double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ex = std::atan2(-r12, cosX);
    double ey, ez;
    // Below this the yaw and roll terms are mostly rounding noise; put the whole turn in yaw.
    if (cosX > 3e-4) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // With roll fixed at 0 the first matrix column is (cos yaw, 0, -sin yaw), which still
        // gives a usable yaw.
        ey = std::atan2(-r20, r00);
        ez = 0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(static_cast<float>(ex * toDeg)), WrapDegrees(static_cast<float>(ey * toDeg)),
            WrapDegrees(static_cast<float>(ez * toDeg))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // An up that is zero or parallel to f gives no right vector, so +z stands in for it, and +x is
    // the last resort when f lies along z as well.
    if (r == Vector3::Zero()) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    if (r == Vector3::Zero()) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component large enough to divide by, with s four times that
    // component. A half turn about y has trace -1 and m11 = 1, so s = 4 and q = (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal inputs would make sin(theta) almost 0 as a divisor, so they are blended linearly
    // and renormalised.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // The cut-off makes differences below about 0.16 degrees read as 0.
    return d > 0.9999990f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by 0 and lands exactly on the target. Otherwise, 90 degrees apart with a
    // limit of 30 gives t = 1/3.
    if (angle == 0) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
