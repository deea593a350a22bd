/*
 * Holds the vector and colour operations that need a limit or a guard: an angle that tolerates
 * zero vectors, blends that stay between their ends, and a step that does not overshoot.
 */
#include "engine/core/vector.h"

#include <algorithm>

#include "engine/core/mathf.h"

namespace engine {

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float d = std::clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // The zero test also keeps the division below from dividing by zero when maxDelta is negative.
    if (m <= maxDelta || m == 0) return target;
    return current + d / m * maxDelta;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
