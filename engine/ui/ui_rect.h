#pragma once
// A rectangle in a rect transform's own plane: origin at its bottom left, y up (the UI's
// coordinates, unlike the immediate GUI's engine::Rect).

#include <algorithm>

#include "engine/core/vector.h"

namespace engine {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr UIRect() = default;
    constexpr UIRect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const UIRect&) const = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax(); }
    static constexpr UIRect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
};

// Component-wise helpers the UI's 2D math keeps needing.
namespace UIMath {
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
constexpr Vector2 XY(Vector3 v) { return {v.x, v.y}; }
constexpr float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace UIMath

}  // namespace engine
