/*
 * Builds sprite quads and writes them into meshes. Plain, Whole, Tiled and Sliced lay out quads in
 * local space with the anchor at the origin; Transform then scales and mirrors them in place, and
 * Fill turns them into vertices, texture coordinates and triangles. Recolor changes the tint of a
 * mesh already filled without touching its shape.
 */
#include "engine/sprites/sprite_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/sprites/sprite_collection.h"

namespace engine::SpriteGeometry {
namespace {
// Enough for any bar or backdrop; more copies than this mean a wrong size or a tiny picture.
constexpr long kMaxTiles = 4096;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

std::vector<SpriteQuad> Plain(const SpriteDefinition& sprite) {
    // The anchor point lands on the origin: a 2x0.5 sprite anchored at (0, 0.5) spans x 0..2 and y
    // -0.25..0.25.
    Vector2 lo{-sprite.anchor.x * sprite.size.x, -sprite.anchor.y * sprite.size.y};
    return {{lo, lo + sprite.size, sprite.uvMin, sprite.uvMax}};
}

SpriteQuad Whole(Vector2 size, Vector2 anchor) {
    Vector2 lo{-anchor.x * size.x, -anchor.y * size.y};
    return {lo, lo + size, {0, 0}, {1, 1}};
}

std::vector<SpriteQuad> Tiled(const SpriteDefinition& sprite, Vector2 size, Vector2 anchor) {
    std::vector<SpriteQuad> quads;
    if (size.x <= 0 || size.y <= 0 || sprite.size.x <= 0 || sprite.size.y <= 0) return quads;
    // The small tolerance keeps rounding from adding a sliver of an extra copy: a ratio of 3.00001
    // gives 3 copies, 2.5 also gives 3, the last one cut.
    long across = static_cast<long>(std::ceil(size.x / sprite.size.x - 1e-4f));
    long up = static_cast<long>(std::ceil(size.y / sprite.size.y - 1e-4f));
    Vector2 tile = sprite.size;
    if (across * up > kMaxTiles) {
        Log::Error("tiled sprite \"" + sprite.name + "\": " + std::to_string(across * up) +
                   " copies of the picture are too many (at most " + std::to_string(kMaxTiles) +
                   "); stretched as one");
        // With one copy as large as the area, the loops below run once and cover it whole.
        across = up = 1;
        tile = size;
    }
    Vector2 origin{-anchor.x * size.x, -anchor.y * size.y};
    quads.reserve(static_cast<std::size_t>(across * up));
    for (long j = 0; j < up; ++j) {
        for (long i = 0; i < across; ++i) {
            float x0 = float(i) * tile.x, y0 = float(j) * tile.y;
            // Copies start at the bottom left, and those at the right and top edges are cut. The
            // texture is cut by the same fraction, so the picture keeps its scale: with tiles 1
            // wide in an area 2.5 wide, the third spans 2..2.5 and shows the left half of the
            // picture.
            float x1 = std::min(x0 + tile.x, size.x), y1 = std::min(y0 + tile.y, size.y);
            float fu = (x1 - x0) / tile.x, fv = (y1 - y0) / tile.y;
            quads.push_back({origin + Vector2{x0, y0}, origin + Vector2{x1, y1}, sprite.uvMin,
                             {Lerp(sprite.uvMin.x, sprite.uvMax.x, fu), Lerp(sprite.uvMin.y, sprite.uvMax.y, fv)}});
        }
    }
    return quads;
}

std::vector<SpriteQuad> Sliced(const SpriteDefinition& sprite, Vector2 size, Vector2 anchor) {
    std::vector<SpriteQuad> quads;
    if (size.x <= 0 || size.y <= 0) return quads;
    const Vector2 perPixel = sprite.unitsPerPixel();
    const Rect& r = sprite.pixelRect;
    // Borders shrink together when the area is smaller than both of them.
    float left = sprite.border.left * perPixel.x, right = sprite.border.right * perPixel.x;
    float bottom = sprite.border.bottom * perPixel.y, top = sprite.border.top * perPixel.y;
    if (left + right > size.x) {
        // Borders of 0.3 and 0.1 in a width of 0.2 give k = 0.5, so they become 0.15 and 0.05 and
        // leave no middle. The texture cuts below still use the full borders, so the corners are
        // squeezed, not cropped.
        float k = size.x / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > size.y) {
        float k = size.y / (bottom + top);
        bottom *= k, top *= k;
    }
    Vector2 origin{-anchor.x * size.x, -anchor.y * size.y};
    const float xs[4] = {0, left, size.x - right, size.x};
    const float ys[4] = {0, bottom, size.y - top, size.y};
    const float du = sprite.uvMax.x - sprite.uvMin.x, dv = sprite.uvMax.y - sprite.uvMin.y;
    // Texture cuts are fractions of the region: a border of 4 pixels in a rect 32 wide cuts at 1/8
    // of du.
    const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + du * sprite.border.left / r.width,
                         sprite.uvMax.x - du * sprite.border.right / r.width, sprite.uvMax.x};
    const float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + dv * sprite.border.bottom / r.height,
                         sprite.uvMax.y - dv * sprite.border.top / r.height, sprite.uvMax.y};
    // Cells run from the bottom row up, and those without an area are dropped. A sprite without
    // borders thus yields just the middle cell, stretched over the whole area.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                quads.push_back({origin + Vector2{xs[i], ys[j]}, origin + Vector2{xs[i + 1], ys[j + 1]},
                                 {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
    return quads;
}

void Transform(std::vector<SpriteQuad>& quads, Vector2 scale, bool flipX, bool flipY) {
    for (SpriteQuad& q : quads) {
        q.min = {q.min.x * scale.x, q.min.y * scale.y};
        q.max = {q.max.x * scale.x, q.max.y * scale.y};
        // A negative scale mirrors as well; either way the corners are put back in order and the
        // texture coordinates follow, so the triangles keep facing the camera.
        bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
        // Mirroring turns about the origin, which is the anchor, so a quad over x 0..2 moves to
        // -2..0. A flip together with a negative scale cancels out: the corners return to their
        // side and mirrorX is false, so the texture coordinates stay.
        if (flipX) q.min.x = -q.min.x, q.max.x = -q.max.x;
        if (flipY) q.min.y = -q.min.y, q.max.y = -q.max.y;
        if (q.min.x > q.max.x) std::swap(q.min.x, q.max.x);
        if (q.min.y > q.max.y) std::swap(q.min.y, q.max.y);
        if (mirrorX) std::swap(q.uvMin.x, q.uvMax.x);
        if (mirrorY) std::swap(q.uvMin.y, q.uvMax.y);
    }
}

void Fill(Mesh& mesh, const std::vector<SpriteQuad>& quads, Color color) {
    mesh.Clear();
    mesh.vertices.reserve(quads.size() * 4);
    mesh.uv.reserve(quads.size() * 4);
    mesh.triangles.reserve(quads.size() * 6);
    for (const SpriteQuad& q : quads) {
        // Indices count from the vertices already in the mesh; the second quad has base 4 and the
        // triangles 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(mesh.vertices.size());
        // Bottom left, top left, top right, bottom right: clockwise as the camera sees them.
        mesh.vertices.insert(mesh.vertices.end(), {{q.min.x, q.min.y, 0}, {q.min.x, q.max.y, 0},
                                                   {q.max.x, q.max.y, 0}, {q.max.x, q.min.y, 0}});
        mesh.uv.insert(mesh.uv.end(), {{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y},
                                       {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}});
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.normals.assign(mesh.vertices.size(), Vector3{0, 0, -1});
    mesh.colors.assign(mesh.vertices.size(), color);
    // The bounds depend on the vertices, so they are computed after all quads are in; an empty
    // list of quads leaves a mesh without geometry.
    mesh.RecalculateBounds();
}

void Recolor(Mesh& mesh, Color color) {
    // One colour per existing vertex, so an empty mesh stays empty. No vertex moves, so the bounds
    // need no update, but the mesh must still be marked as changed.
    mesh.colors.assign(mesh.vertices.size(), color);
    mesh.MarkChanged();
}

}  // namespace engine::SpriteGeometry
