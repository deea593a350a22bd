#pragma once
// The frame's screen-space textured quads (UI canvases, 2D sprites). The platform draws them after
// the 3D scene and before the immediate-mode GUI; headless runs and tests read them. The list
// empties by itself when a new frame submits or reads it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/texture.h"

namespace engine {

// Screen rectangle in pixels with the origin at the bottom left, y up.
struct ScreenRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
    constexpr float width() const { return xMax - xMin; }
    constexpr float height() const { return yMax - yMin; }
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin && p.x < xMax && p.y >= yMin && p.y < yMax; }
    // Empty (xMax <= xMin or yMax <= yMin) when they do not overlap.
    static ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);
};

struct Quad2D {
    // Bottom left, top left, top right, bottom right of the picture, in screen pixels (y up).
    Vector2 corners[4];
    // Texture coordinates of the corners; (0, 0) is the picture's bottom left, (1, 1) its top right.
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Color color = Color::White();  // multiplies the texture
    std::shared_ptr<const Texture> texture;  // null draws the colour alone
    bool clipped = false;
    ScreenRect clip;  // when 'clipped', nothing outside it shows
    // Drawn back to front by (layer, then depth from high to low, then submission order): a higher
    // layer is in front, within a layer a lower depth is in front.
    int layer = 0;
    float depth = 0;
    std::uint64_t order = 0;  // set by Submit

    // The axis-aligned quad over 'r' with the whole picture.
    static Quad2D FromRect(const ScreenRect& r, std::shared_ptr<const Texture> texture, Color color);
};

namespace Draw2D {
void Submit(Quad2D quad);
// This frame's quads in submission order.
const std::vector<Quad2D>& Quads();
// This frame's quads in drawing order.
std::vector<Quad2D> QuadsBackToFront();
void Clear();
}  // namespace Draw2D

}  // namespace engine
