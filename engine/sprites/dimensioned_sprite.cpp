/*
 * Sizes a sprite by an area in picture pixels. The setters store their value and call Build, while
 * the tiled and sliced MakeQuads pass the area from AreaSize, with the anchor, to SpriteGeometry.
 */
#include "engine/sprites/dimensioned_sprite.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(DimensionedSprite, "DimensionedSprite", Sprite2D)
ENGINE_REGISTER_COMPONENT(TiledSprite, "TiledSprite", DimensionedSprite)
ENGINE_REGISTER_COMPONENT(SlicedSprite, "SlicedSprite", DimensionedSprite)

void DimensionedSprite::SetDimensions(Vector2 dimensions) {
    dimensions_ = {std::max(dimensions.x, 0.0f), std::max(dimensions.y, 0.0f)};
    Build();
}

void DimensionedSprite::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Build();
}

Vector2 DimensionedSprite::AreaSize(const SpriteDefinition& sprite) const {
    Vector2 perPixel = sprite.unitsPerPixel();
    // Clamped again because VisitFields exposes dimensions_ directly, so a visitor can write a
    // negative that SetDimensions never saw. At 0.02 units per pixel, 50 pixels give 1 unit and
    // -50 give 0.
    return {std::max(dimensions_.x, 0.0f) * perPixel.x, std::max(dimensions_.y, 0.0f) * perPixel.y};
}

void DimensionedSprite::VisitFields(FieldVisitor& v) {
    Sprite2D::VisitFields(v);
    v.Field("dimensions", dimensions_);
    v.Field("anchor", anchor_);
}

std::vector<SpriteQuad> TiledSprite::MakeQuads(const SpriteDefinition& sprite) const {
    return SpriteGeometry::Tiled(sprite, AreaSize(sprite), anchor());
}

std::vector<SpriteQuad> SlicedSprite::MakeQuads(const SpriteDefinition& sprite) const {
    return SpriteGeometry::Sliced(sprite, AreaSize(sprite), anchor());
}

}  // namespace engine
