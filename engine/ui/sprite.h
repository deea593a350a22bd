#pragma once
// A picture for UI images: a whole texture or a region of a sprite sheet, with the borders that a
// sliced image keeps unstretched. Named "texture" (assets/textures/texture.png, whole) or
// "sheet/frame" (a frame listed in assets/textures/sheet.sprites.json:
//   {"sprites": [{"name": "frame", "rect": [x, y, w, h], "border": [l, b, r, t], "pivot": [0.5, 0.5]}]}
// with rectangles in pixels from the picture's bottom left).

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    UIRect rect;  // in texture pixels, from the bottom left
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};

    // The region in texture coordinates (0..1 from the bottom left).
    UIRect uvRect() const;
    Vector2 size() const { return rect.size(); }

    // A sprite over 'region' of 'texture' (the whole picture when its size is 0).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, UIRect region = {},
                                          Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
};

namespace Sprites {
// Null with a logged error when the picture or the frame is missing.
std::shared_ptr<Sprite> Load(const std::string& name);
// How scene data names 'sprite': its name, or a live reference for one made in code.
std::string Reference(const std::shared_ptr<Sprite>& sprite);
// The sprite a scene field names: a live reference or a name to load; empty gives null.
std::shared_ptr<Sprite> Resolve(const std::string& reference);
void ClearCache();
}  // namespace Sprites

}  // namespace engine
