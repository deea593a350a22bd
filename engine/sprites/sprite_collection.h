#pragma once
// Named sets of sprites, loaded by name from assets/sprites/NAME.json. A sprite is a whole picture
// of assets/textures or a region of one (an atlas), with its size in units and its anchor.
//
// {"pixelsPerUnit": 100,                 // for sprites without "size" (default 100)
//  "texture": "hud",                     // the atlas of sprites that name no texture of their own
//  "sprites": [
//    {"name": "mapplayer", "texture": "mapplayer"},             // the whole picture
//    {"name": "p0", "rect": [0, 0, 64, 64]},                    // pixels, from the atlas's top left
//    {"name": "bar", "rect": [64, 0, 32, 8], "size": [2, 0.5],  // units
//     "anchor": [0, 0.5],                                       // 0..1 from the bottom left (centre)
//     "border": [4, 2, 4, 2]}                                   // left, bottom, right, top pixels
//  ]}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vector.h"
#include "engine/ui/sprite.h"  // SpriteBorder: one border type for UI images and 2D sprites

namespace engine {

struct Texture;
class Material;

struct SpriteDefinition {
    std::string name;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;  // one per texture of the collection, shared by its sprites
    Rect pixelRect;                      // region of the texture, top-left origin
    Vector2 uvMin, uvMax;                // the region as texture coordinates, v up from the bottom
    Vector2 size;                        // units
    Vector2 anchor{0.5f, 0.5f};          // fraction of the size, from the bottom left
    SpriteBorder border;                 // pixels kept unstretched by sliced sprites

    // Units per pixel of the region; tiled and sliced sprites measure their areas in pixels.
    Vector2 unitsPerPixel() const;
};

class SpriteCollection {
public:
    // The collection of that name, or null with a logged error naming the file. Cached until the
    // engine session ends.
    static std::shared_ptr<const SpriteCollection> Load(const std::string& name);
    // Null with 'error' set when the document is unusable; a bad sprite entry is logged and skipped.
    static std::shared_ptr<const SpriteCollection> Parse(const nlohmann::json& document, const std::string& name,
                                                         std::string* error);
    static void ClearCache();

    const std::string& name() const { return name_; }
    int Count() const { return static_cast<int>(sprites_.size()); }
    std::vector<std::string> spriteNames() const;
    // -1 with a logged error naming the collection when there is no such sprite.
    int GetSpriteIdByName(std::string_view spriteName) const;
    // -1 without a word: for callers that only ask.
    int FindSpriteId(std::string_view spriteName) const;
    bool IsValidSpriteId(int id) const { return id >= 0 && id < Count(); }
    // Null for an id out of range.
    const SpriteDefinition* sprite(int id) const;

private:
    std::string name_;
    std::vector<SpriteDefinition> sprites_;
};

}  // namespace engine
