#pragma once
// The quads that sprites and texts are made of, and their meshes: each quad lies in the object's
// xy plane at z 0, faces the cameras (which look along +z) and carries one colour.

#include <vector>

#include "engine/core/vector.h"

namespace engine {

struct Mesh;
struct SpriteDefinition;

struct SpriteQuad {
    Vector2 min, max;      // local corners, units
    Vector2 uvMin, uvMax;  // texture coordinates at those corners
};

namespace SpriteGeometry {

// The sprite's picture at its own size; its anchor at the origin.
std::vector<SpriteQuad> Plain(const SpriteDefinition& sprite);
// An area of 'size' units, its 'anchor' (0..1 from the bottom left) at the origin, covered by
// copies of the picture from the bottom left; the copies on the far edges are cut.
std::vector<SpriteQuad> Tiled(const SpriteDefinition& sprite, Vector2 size, Vector2 anchor);
// An area of 'size' units: the picture's borders keep their size, its middle stretches.
std::vector<SpriteQuad> Sliced(const SpriteDefinition& sprite, Vector2 size, Vector2 anchor);
// One quad showing a whole texture of 'size' units.
SpriteQuad Whole(Vector2 size, Vector2 anchor);

// Scales every corner about the origin and mirrors the layout on x and/or y about it.
void Transform(std::vector<SpriteQuad>& quads, Vector2 scale, bool flipX, bool flipY);

// Replaces the mesh's geometry with the quads, all in 'color', and recalculates its bounds.
void Fill(Mesh& mesh, const std::vector<SpriteQuad>& quads, Color color);
// Only the vertex colours change.
void Recolor(Mesh& mesh, Color color);

}  // namespace SpriteGeometry
}  // namespace engine
