/*
 * Copies the GL back buffer into memory, turns its rows the right way up and has SDL_image write
 * them as a PNG. It needs the GL context current and must run before the buffer swap, which leaves
 * the back buffer undefined.
 */
#include "engine/platform/screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/log.h"

namespace engine {

bool WriteBackBufferPng(int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) {
        Log::Error("screenshot " + path + " not written: the frame is empty");
        return false;
    }
    // Three bytes a pixel, no padding; widened first so the buffer size is not computed in int.
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    while (glGetError() != GL_NO_ERROR) {
    }  // earlier errors are not this read's
    glReadBuffer(GL_BACK);
    // GL pads rows to 4 bytes by default: at width 101 it would write 304 bytes where the buffer
    // has 303.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("screenshot " + path + " not written: reading the frame failed (GL error " +
                   std::to_string(error) + ")");
        return false;
    }
    // GL's rows start at the bottom; a picture's at the top.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(y),
                    pixels.data() + row * static_cast<std::size_t>(height - 1 - y), row);
    // The surface borrows the memory of 'flipped', which must outlive it; SDL_FreeSurface does not
    // free those pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width, height, 24,
                                                              static_cast<int>(row), SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::Error("screenshot " + path + " not written: " + SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("screenshot " + path + " not written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
