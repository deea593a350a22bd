#pragma once
// PNG and JPEG bytes (downloads, cache files) to a texture, on stb_image. Pictures larger than
// 4096 pixels a side are refused before any pixel is decoded.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine::Pictures {

constexpr int kMaxSide = 4096;

// Null with 'error' set when the bytes are no PNG or JPEG, are damaged or too large.
std::shared_ptr<Texture> Decode(const std::string& name, std::string_view bytes, std::string* error = nullptr);

}  // namespace engine::Pictures
