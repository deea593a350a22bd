/*
 * Shows one sprite of a collection, held as a collection pointer and an id, with the names of both
 * kept beside them as scene fields. Awake turns the names into pointer and id; later changes of
 * sprite end in the SetSprite overload that takes a collection, which checks everything before it
 * stores anything. Build then makes the quads, applies scale and mirroring, and fills the mesh.
 * Colour changes bypass Build and rewrite only the vertex colours.
 */
#include "engine/sprites/sprite_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Sprite2D, "Sprite2D", Component)

void Sprite2D::Awake() {
    // The scene names the collection and the sprite; they are looked up once it has set them.
    if (!collectionName_.empty() && (!collection_ || collection_->name() != collectionName_)) {
        // When loading fails, the collection and id stay as they were and Build still runs with
        // them.
        if (auto loaded = SpriteCollection::Load(collectionName_)) {
            int id = spriteName_.empty() ? 0 : loaded->GetSpriteIdByName(spriteName_);
            collection_ = loaded;
            // An empty sprite name asks for id 0. An unknown name, or id 0 of a collection without
            // sprites, ends as -1, so CurrentSprite is null and nothing is drawn.
            spriteId_ = loaded->IsValidSpriteId(id) ? id : -1;
        }
    }
    Build();
}

void Sprite2D::SetCollection(std::shared_ptr<const SpriteCollection> collection) {
    if (!collection) {
        Log::Error("sprite on \"" + name() + "\": no collection given; the sprite stays as it was");
        return;
    }
    // spriteName() reads through the old collection, so it must be asked before SetSprite replaces
    // it. The quiet lookup is used because a missing name is expected here and falls back to id 0.
    int id = collection->FindSpriteId(spriteName());
    SetSprite(collection, id >= 0 ? id : 0);
}

bool Sprite2D::SetCollection(const std::string& collectionName) {
    auto loaded = SpriteCollection::Load(collectionName);
    if (!loaded) return false;
    SetCollection(loaded);
    return true;
}

bool Sprite2D::SetSprite(int spriteId) { return SetSprite(collection_, spriteId); }

bool Sprite2D::SetSprite(std::string_view spriteName) {
    if (!collection_) {
        Log::Error("sprite on \"" + name() + "\": no collection to find \"" + std::string(spriteName) + "\" in");
        return false;
    }
    int id = collection_->GetSpriteIdByName(spriteName);
    // A failed lookup has already been logged by the collection, so it only returns false here.
    return id >= 0 && SetSprite(collection_, id);
}

// The collection comes by value because the other overloads pass collection_ itself: the copy is
// what gets moved into the member.
bool Sprite2D::SetSprite(std::shared_ptr<const SpriteCollection> collection, int spriteId) {
    if (!collection) {
        Log::Error("sprite on \"" + name() + "\": no collection to take sprite " + std::to_string(spriteId) + " from");
        return false;
    }
    if (!collection->IsValidSpriteId(spriteId)) {
        Log::Error("sprite on \"" + name() + "\": collection \"" + collection->name() + "\" has no sprite id " +
                   std::to_string(spriteId));
        return false;
    }
    collection_ = std::move(collection);
    spriteId_ = spriteId;
    // The names follow the pointer and id, so VisitFields reports what is shown and a later Awake
    // finds the collection name matching and does not look it up again.
    collectionName_ = collection_->name();
    spriteName_ = collection_->sprite(spriteId_)->name;
    Build();
    return true;
}

const SpriteDefinition* Sprite2D::CurrentSprite() const { return collection_ ? collection_->sprite(spriteId_) : nullptr; }

std::string Sprite2D::spriteName() const {
    const SpriteDefinition* sprite = CurrentSprite();
    return sprite ? sprite->name : std::string();
}

void Sprite2D::SetColor(Color color) {
    color_ = color;
    SpriteGeometry::Recolor(output_.mesh(), color_);
}

void Sprite2D::SetScale(Vector3 scale) {
    scale_ = scale;
    Build();
}

void Sprite2D::SetFlipX(bool flip) {
    flipX_ = flip;
    Build();
}

void Sprite2D::SetFlipY(bool flip) {
    flipY_ = flip;
    Build();
}

Renderer* Sprite2D::renderer() const { return GetComponent<MeshRenderer>(); }

int Sprite2D::sortingOrder() const {
    Renderer* r = renderer();
    return r ? r->sortingOrder() : 0;
}

void Sprite2D::SetSortingOrder(int order) {
    // Attach is used instead of renderer() so that the order can be set before the first Build;
    // without a renderer the call does nothing.
    if (Renderer* r = output_.Attach(gameObject())) r->SetSortingOrder(order);
}

std::vector<SpriteQuad> Sprite2D::MakeQuads(const SpriteDefinition& sprite) const { return SpriteGeometry::Plain(sprite); }

void Sprite2D::Build() {
    output_.Attach(gameObject());
    const SpriteDefinition* sprite = CurrentSprite();
    std::vector<SpriteQuad> quads;
    // Without a sprite the quads stay empty and Fill clears the mesh, while the material set last
    // is left in place.
    if (sprite) {
        quads = MakeQuads(*sprite);
        // Only x and y of the scale matter, as the quads are flat. This runs after MakeQuads, so
        // subclasses that override it work in unscaled, unmirrored space.
        SpriteGeometry::Transform(quads, {scale_.x, scale_.y}, flipX_, flipY_);
        output_.SetMaterial(gameObject(), sprite->material);
    }
    SpriteGeometry::Fill(output_.mesh(), quads, color_);
}

void Sprite2D::VisitFields(FieldVisitor& v) {
    v.Field("collection", collectionName_);
    v.Field("sprite", spriteName_);
    v.Field("color", color_);
    v.Field("scale", scale_);
    v.Field("flipX", flipX_);
    v.Field("flipY", flipY_);
}

}  // namespace engine
