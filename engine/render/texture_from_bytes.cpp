/*
 * Picks the decoder from the leading bytes, lets SDL_image decode as that format alone, and hands
 * the surface to FromSurface, which takes it over.
 */
#include "engine/render/texture_from_bytes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/texture_surface.h"

namespace engine::Textures {

std::shared_ptr<Texture> FromBytes(const std::string& name, std::string_view bytes, std::string* error) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8), kJpeg("\xff\xd8\xff", 3);
    const char* type = bytes.starts_with(kPng) ? "PNG" : bytes.starts_with(kJpeg) ? "JPG" : nullptr;
    if (!type) {
        *error = "the bytes are neither a PNG nor a JPEG picture";
        return nullptr;
    }
    // The stream reads the caller's bytes in place. The 1 passed below makes SDL_image close it
    // whether or not decoding succeeds.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source ? IMG_LoadTyped_RW(source, 1, type) : nullptr;
    if (!loaded) {
        *error = std::string("the ") + (type[0] == 'P' ? "PNG" : "JPEG") + " picture cannot be decoded: " + IMG_GetError();
        return nullptr;
    }
    return FromSurface(name, loaded, error);
}

}  // namespace engine::Textures
