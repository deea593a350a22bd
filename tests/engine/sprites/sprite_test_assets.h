#pragma once
// Sprite tests' own pictures and collections, written into a fresh assets folder.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <string>

#include "engine/scene/temp_assets.h"

// A w x h picture in one colour (0xRRGGBBAA) at assets/textures/NAME.png.
inline bool WritePicture(const TempAssets& assets, const std::string& name, int w, int h, std::uint32_t rgba) {
    std::string path = assets.Write("textures/" + name + ".png", "");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = std::uint8_t(rgba >> 24), p[1] = std::uint8_t(rgba >> 16), p[2] = std::uint8_t(rgba >> 8),
            p[3] = std::uint8_t(rgba);
        }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// "hud": an atlas of 128 x 64 pixels at 32 pixels per unit, and a loose 16 x 16 picture.
//   "wide"   64 x 32 at (0, 0), centred            -> 2 x 1 units
//   "corner" 32 x 32 at (64, 0), anchor bottom left -> 1 x 1 units
//   "frame"  32 x 32 at (96, 32), border 8 all round
//   "dot"    the whole 16 x 16 "dot" picture, size 0.25 x 0.25 units
class SpriteAssetsFixture : public TempAssetsFixture {
protected:
    void SetUp() override {
        TempAssetsFixture::SetUp();
        ASSERT_TRUE(WritePicture(*assets, "hud", 128, 64, 0xffffffffu));
        ASSERT_TRUE(WritePicture(*assets, "dot", 16, 16, 0xff0000ffu));
        assets->Write("sprites/hud.json", R"({
          "pixelsPerUnit": 32, "texture": "hud",
          "sprites": [
            {"name": "wide", "rect": [0, 0, 64, 32]},
            {"name": "corner", "rect": [64, 0, 32, 32], "anchor": [0, 0]},
            {"name": "frame", "rect": [96, 32, 32, 32], "border": [8, 8, 8, 8], "anchor": [0, 0]},
            {"name": "dot", "texture": "dot", "size": [0.25, 0.25]}
          ]})");
    }
};
