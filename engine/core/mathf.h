#pragma once
// Float helpers with the conventions the game relies on: lerps clamp their parameter, angle lerps
// take the short way, and Clamp tests the lower bound first so it stays defined when min > max.

#include <cmath>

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
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
inline float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

}  // namespace engine::Mathf
