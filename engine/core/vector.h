/*
 * Defines the plain value types that carry positions, colours and screen areas. They hold only
 * floats, have defaults for every member and compare member by member. Arithmetic operators return
 * new values, while Vector3's compound assignments change the vector in place. Division does not
 * check for zero, so a caller that may meet one tests first, as Normalized does.
 */
#pragma once
// Small value types: 2D and 3D vectors, colours and screen rectangles.
// Left-handed, y up, z forward.

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact, with no tolerance: results reached by different arithmetic may compare unequal, and a
    // vector holding NaN does not equal itself.
    constexpr bool operator==(const Vector3&) const = default;

    // Saves the square root when only comparing lengths; the limit must then be squared too, 25
    // for a length of 5.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector shorter than 1e-5 normalises to zero.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    // For nonzero vectors, positive below 90 degrees, zero at a right angle and negative beyond.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: Cross(Right(),
    // Up()) is Forward(), and swapping the two flips the sign.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies axis by axis and gives a vector, where Dot adds the products into one number.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Degrees between two directions; 0 when either is zero.
    static float Angle(Vector3 a, Vector3 b);
    // 't' is held to 0 to 1, so 1.5 acts as 1 and the result does not run past 'b'.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Returns the target itself once it is within maxDelta, so repeated steps arrive exactly. From
    // x 0 to 10 in steps of 3, the values are 3, 6, 9 and 10.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Channels are stored as given, without a clamp; alpha defaults to 1, which is opaque.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so a blend to White() passes through grey: halfway, all four
    // channels are 0.5.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color a, Color b, float t);
};

// Screen rectangle in GUI coordinates: origin at the top left, y downwards, in pixels.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const Rect&) const = default;
    // The left and top edges are inside, the right and bottom ones outside, so adjoining
    // rectangles do not both claim a point. With x 0 and width 10, 0 is in and 10 is out; a zero
    // width contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace engine
