/*
 * Turns the bytes of an encoded picture into an RGBA texture, checking from cheap to costly:
 * signature, file length, header dimensions, then the pixels themselves. Each failed check ends
 * the decode with a null texture and, if the caller asked for it, a message.
 */
#include "engine/render/picture_decoder.h"

#include <stb/stb_image.h>

#include <cstring>

namespace engine::Pictures {

namespace {

// The return value is discarded by Decode, which uses the comma operator to set the message and
// return null in one statement.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Looks at the leading bytes only. stb_image reads other formats too, and this check keeps them
// out.
bool IsPngOrJpeg(std::string_view bytes) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return true;
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

}  // namespace

std::shared_ptr<Texture> Decode(const std::string& name, std::string_view bytes, std::string* error) {
    if (bytes.empty()) return Fail(error, "No picture bytes"), nullptr;
    if (!IsPngOrJpeg(bytes)) return Fail(error, "Not a PNG or JPEG picture"), nullptr;
    // stb_image takes the length as an int, so this has to come before the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Fail(error, "Picture file too large"), nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads the dimensions from the header without decoding, so the side limit applies before
    // pixel memory is allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels))
        return Fail(error, std::string("Damaged picture: ") + stbi_failure_reason()), nullptr;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return Fail(error, "Picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is larger than " +
                               std::to_string(kMaxSide) + " a side"),
               nullptr;
    // The final 4 asks for RGBA whatever the file stores; 'channels' still reports the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) return Fail(error, std::string("Damaged picture: ") + stbi_failure_reason()), nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = w;
    texture->height = h;
    // At the largest size, 4096 x 4096, this copies 67,108,864 bytes. The copy lets stb_image's
    // buffer be freed straight after.
    texture->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine::Pictures
