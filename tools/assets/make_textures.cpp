// Writes the game's generated pictures into assets/textures.
// Usage: make_textures ASSETS_DIR, built apart from the game by tools/assets/CMakeLists.txt:
//   cmake -S tools/assets -B /tmp/make-assets -G Ninja && cmake --build /tmp/make-assets
//   /tmp/make-assets/make_textures assets
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace {
struct Vec {
    double x, y;
};

double SegmentDistance(Vec p, Vec a, Vec b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Black, with a thin light ring around a chevron: the mark shown while one scene gives way to the next.
bool WriteFade(const std::string& path) {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    const Vec centre{31.5, 31.5};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Vec p{x + 0.5, y + 0.5};
            double ring = std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - 22.0);
            double chevron = std::min(SegmentDistance(p, {20, 38}, {32, 24}), SegmentDistance(p, {32, 24}, {44, 38}));
            double line = std::min(ring, chevron);
            double ink = std::clamp(1.6 - line, 0.0, 1.0);  // about a pixel and a half wide, soft edged
            std::uint8_t* px = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            px[0] = static_cast<std::uint8_t>(std::lround(ink * 215));
            px[1] = static_cast<std::uint8_t>(std::lround(ink * 225));
            px[2] = static_cast<std::uint8_t>(std::lround(ink * 245));
            px[3] = 255;
        }
    }
    bool ok = stbi_write_png(path.c_str(), kSize, kSize, 4, rgba.data(), kSize * 4) != 0;
    std::printf("%s: %s\n", path.c_str(), ok ? "written" : "FAILED");
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    return WriteFade(std::string(argv[1]) + "/textures/fade.png") ? 0 : 1;
}
