#pragma once
// A sprite that covers an area given in pixels of its picture (at the picture's units per pixel)
// instead of showing the picture at its own size: the base of tiled and sliced sprites.
//
// Scene fields, besides the sprite's: "dimensions" (width, height in pixels), "anchor" (0..1 of
// the area from its bottom left that sits at the object's origin).

#include "engine/sprites/sprite_2d.h"

namespace engine {

class DimensionedSprite : public Sprite2D {
    ENGINE_COMPONENT(DimensionedSprite)
public:
    Vector2 dimensions() const { return dimensions_; }
    // Negative sizes count as 0 (nothing drawn).
    void SetDimensions(Vector2 dimensions);
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    // The area in local units, before the sprite's scale.
    Vector2 AreaSize(const SpriteDefinition& sprite) const;

    void VisitFields(FieldVisitor& v) override;

protected:
    std::vector<SpriteQuad> MakeQuads(const SpriteDefinition& sprite) const override = 0;

private:
    Vector2 dimensions_{50, 50};
    Vector2 anchor_{0, 0};
};

// Repeats the picture over the area from its bottom left; the last copies are cut.
class TiledSprite : public DimensionedSprite {
    ENGINE_COMPONENT(TiledSprite)
protected:
    std::vector<SpriteQuad> MakeQuads(const SpriteDefinition& sprite) const override;
};

// Stretches the picture's middle over the area; its borders (the collection's "border") keep
// their size.
class SlicedSprite : public DimensionedSprite {
    ENGINE_COMPONENT(SlicedSprite)
protected:
    std::vector<SpriteQuad> MakeQuads(const SpriteDefinition& sprite) const override;
};

}  // namespace engine
