#pragma once
// Lines and gizmo spheres that tools draw for developers. Each lasts its frame: they are recorded
// (tests read them) and shown by the developer panel over the scene.

#include <vector>

#include "engine/core/vector.h"

namespace engine {

struct DebugShape {
    enum class Kind { Line, Sphere, WireSphere } kind = Kind::Line;
    Vector3 a, b;  // a line's ends; a sphere's centre in 'a'
    float radius = 0;
    Color color;
};

namespace Debug {
void DrawLine(Vector3 start, Vector3 end, Color color);
// A ray without an end is drawn this long.
void DrawRay(Vector3 start, Vector3 direction, Color color);
}  // namespace Debug

namespace Gizmos {
void DrawSphere(Vector3 center, float radius, Color color);
void DrawWireSphere(Vector3 center, float radius, Color color);
}  // namespace Gizmos

namespace DebugDraw {
// The shapes of the last frame that drew any, in the order they were drawn.
const std::vector<DebugShape>& Shapes();
// Frame plumbing: forgets the last frame's shapes.
void Clear();
inline constexpr float kRayLength = 1000;
}  // namespace DebugDraw

}  // namespace engine
