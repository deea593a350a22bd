/*
 * Decodes a picture through SDL_image into tightly packed RGBA bytes and answers pixel queries
 * from that copy. Failures come back as an empty optional.
 */
#include "support/png_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace testing_support {

std::optional<PngImage> PngImage::Read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // Whatever the file's own format, this gives four bytes a pixel in the order R, G, B, A on any
    // machine, which At relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PngImage image;
    image.width_ = rgba->w;
    image.height_ = rgba->h;
    // Bytes of real pixels in a row, 1280 for a width of 320; the surface's pitch can be larger.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba_.resize(row * static_cast<std::size_t>(rgba->h));
    // Rows may be padded in the surface.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba_.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Rgb> PngImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    // For x = 2, y = 1 in a picture 320 wide the offset is (320 + 2) * 4 = 1288. Alpha is left out
    // of the result.
    const std::uint8_t* p = rgba_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Rgb{p[0], p[1], p[2]};
}

// Decodes the whole file on each call; for many pixels of one picture, Read once and use At.
std::optional<Rgb> PngPixel(const std::string& path, int x, int y) {
    auto image = PngImage::Read(path);
    if (!image) return std::nullopt;
    return image->At(x, y);
}

}  // namespace testing_support
