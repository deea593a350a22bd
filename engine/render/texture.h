#pragma once
// Pictures loaded by name from assets/textures/NAME.png. Pixels are kept on the CPU so a headless
// run knows their size; the GL copy is made on first draw.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Held by shared_ptr (Textures makes them so), which lets a frame's GUI record keep a weak handle.
struct Texture : std::enable_shared_from_this<Texture> {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first
    mutable unsigned glId = 0;       // 0 until uploaded; owned by the platform that uploaded it
    // Raised by code that rewrites the pixels in place (a video's frames), so the GL copy follows.
    unsigned revision = 0;
    mutable unsigned uploadedRevision = 0;
};

namespace Textures {
// The texture of that name, or null with a logged error naming the file.
std::shared_ptr<Texture> Load(const std::string& name);
// A solid texture made in code (tests, fallbacks); 'rgba' is 0xRRGGBBAA. Not cached.
std::shared_ptr<Texture> Solid(const std::string& name, int w, int h, std::uint32_t rgba);
// The engine's black texture (4 x 4, opaque), one shared instance.
const std::shared_ptr<Texture>& Black();
void ClearCache();
}  // namespace Textures

}  // namespace engine
