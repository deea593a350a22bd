#pragma once
// A sprite of a sprite collection drawn as a quad: picture, colour (the mesh's vertex colours),
// its own scale (not the transform's) and mirroring. It fills the MeshFilter and MeshRenderer of
// its object, adding them when missing, and rebuilds whenever one of its properties changes.
//
// Scene fields: "collection" (name under assets/sprites), "sprite" (name in it), "color",
// "scale", "flipX", "flipY".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/sprites/sprite_collection.h"
#include "engine/sprites/sprite_geometry.h"
#include "engine/sprites/sprite_mesh_output.h"

namespace engine {

class Renderer;

class Sprite2D : public Component {
    ENGINE_COMPONENT(Sprite2D)
public:
    const std::shared_ptr<const SpriteCollection>& collection() const { return collection_; }
    // Keeps the sprite of the same name when the new collection has one, else its first sprite.
    void SetCollection(std::shared_ptr<const SpriteCollection> collection);
    // By name under assets/sprites; a missing collection is logged and changes nothing.
    bool SetCollection(const std::string& collectionName);

    int spriteId() const { return spriteId_; }
    // An id or name the collection lacks is logged and changes nothing.
    bool SetSprite(int spriteId);
    bool SetSprite(std::string_view spriteName);
    bool SetSprite(std::shared_ptr<const SpriteCollection> collection, int spriteId);
    // The definition shown, or null before a sprite is set.
    const SpriteDefinition* CurrentSprite() const;
    std::string spriteName() const;

    Color color() const { return color_; }
    void SetColor(Color color);
    Vector3 scale() const { return scale_; }
    void SetScale(Vector3 scale);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);

    // The renderer's sorting order, kept here for callers that only hold the sprite.
    int sortingOrder() const;
    void SetSortingOrder(int order);
    Renderer* renderer() const;

    // The geometry, in the object's local space.
    const std::shared_ptr<Mesh>& mesh() const { return output_.sharedMesh(); }
    // Remakes the mesh from the current properties; the setters call it.
    void Build();

    void Awake() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    // The quads before the sprite's scale and mirroring are applied.
    virtual std::vector<SpriteQuad> MakeQuads(const SpriteDefinition& sprite) const;

private:
    std::string collectionName_;
    std::string spriteName_;
    Color color_ = Color::White();
    Vector3 scale_{1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;

    std::shared_ptr<const SpriteCollection> collection_;
    int spriteId_ = -1;
    SpriteMeshOutput output_;
};

}  // namespace engine
