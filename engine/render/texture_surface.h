#pragma once
// Inside the texture loaders: an SDL surface (taken over and freed) to a texture's RGBA pixels.

#include <memory>
#include <string>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine::Textures {

// Null with 'error' set when the picture cannot be converted.
std::shared_ptr<Texture> FromSurface(const std::string& name, SDL_Surface* loaded, std::string* error);

}  // namespace engine::Textures
