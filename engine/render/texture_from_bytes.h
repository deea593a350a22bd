#pragma once
// A texture from downloaded picture bytes: PNG or JPEG only, told by their signature.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine::Textures {

// Null with 'error' saying why when the bytes are no PNG or JPEG, or cannot be decoded. Not cached.
std::shared_ptr<Texture> FromBytes(const std::string& name, std::string_view bytes, std::string* error);

}  // namespace engine::Textures
