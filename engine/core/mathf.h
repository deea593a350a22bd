#pragma once
// Float helpers with the conventions the game relies on: lerps clamp their parameter, angle lerps
// take the short way, and Clamp tests the lower bound first so it stays defined when min > max.

#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// Wraps t into [0, length).
inline float Repeat(float t, float length) {
    if (length == 0) return 0;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// A critically damped spring from 'current' toward 'target' that settles in about 'smoothTime'
// seconds without overshooting; 'velocity' carries the spring's speed from call to call. The
// speed is unlimited unless 'maxSpeed' says otherwise.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    if (deltaTime <= 0) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Arriving within one step must not carry it past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
inline float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
// Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), under the default rounding mode.
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

}  // namespace engine::Mathf
