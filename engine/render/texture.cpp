/*
 * Supplies RGBA textures, four bytes per pixel with no row padding, either decoded from PNG assets
 * or filled with one colour. Load looks in a cache by name first and goes through Decode only on a
 * miss, while Solid builds a new texture on each call and does not cache it. Failed loads are
 * logged and give null.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine::Textures {
namespace {
std::map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}

std::shared_ptr<Texture> Decode(const std::string& name, const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("texture \"" + name + "\": cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // Whatever format the file had, the pixels become R, G, B, A bytes.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        Log::Error("texture \"" + name + "\": cannot convert " + path + " to RGBA: " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = surface->w;
    texture->height = surface->h;
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    texture->rgba.resize(row * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may exceed its width times four.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(texture->rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    row);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}
}  // namespace

std::shared_ptr<Texture> Load(const std::string& name) {
    auto& cache = Cache();
    // Callers asking for the same name share one texture, so a change to its pixels reaches them
    // all.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string path = Paths::Asset("textures/" + name + ".png");
    if (path.empty()) {
        Log::Error("texture \"" + name + "\": not a usable name");
        return nullptr;
    }
    auto texture = Decode(name, path);
    // Failures are not cached, so a file put right later still loads.
    if (texture) cache.emplace(name, texture);
    return texture;
}

// Built on the first call and kept outside the cache, so ClearCache does not affect the returned
// reference.
const std::shared_ptr<Texture>& Black() {
    static const std::shared_ptr<Texture> black = Solid("black", 4, 4, 0x000000ff);
    return black;
}

std::shared_ptr<Texture> Solid(const std::string& name, int w, int h, std::uint32_t rgba) {
    if (w <= 0 || h <= 0) {
        Log::Error("solid texture \"" + name + "\": size " + std::to_string(w) + "x" + std::to_string(h) +
                   " is not positive; using 1x1");
        w = h = 1;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = w;
    texture->height = h;
    // The highest byte is red and the lowest alpha: 0x000000ff becomes 0, 0, 0, 255, opaque black.
    const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    texture->rgba.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (long i = 0; i < static_cast<long>(w) * h; ++i) texture->rgba.insert(texture->rgba.end(), pixel, pixel + 4);
    return texture;
}

// Textures still held elsewhere stay alive, but the next Load of that name decodes a separate one.
void ClearCache() { Cache().clear(); }

}  // namespace engine::Textures
