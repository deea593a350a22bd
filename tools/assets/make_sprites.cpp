// Writes the HUD's sprite atlas into assets/textures/hud_sprites.png (its sprites are listed in
// assets/sprites/hud.json): map markers, a button, a bar, the joystick's knob and arrow, a blob
// shadow and four mugshots.
// Usage: make_sprites ASSETS_DIR, built apart from the game by tools/assets/CMakeLists.txt:
//   cmake -S tools/assets -B /tmp/make-assets -G Ninja && cmake --build /tmp/make-assets
//   /tmp/make-assets/make_sprites assets
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace {
constexpr int kWidth = 128, kHeight = 64;

struct Rgba {
    double r, g, b, a;
};

class Atlas {
public:
    Atlas() : px_(kWidth * kHeight * 4, 0) {}
    // 'shade' gets the pixel centre relative to the cell (0..w, 0..h) and gives a colour.
    void Cell(int x0, int y0, int w, int h, const std::function<Rgba(double, double)>& shade) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba c = shade(x + 0.5, y + 0.5);
                std::uint8_t* p = &px_[static_cast<std::size_t>(((y0 + y) * kWidth + x0 + x) * 4)];
                p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
            }
    }
    bool Write(const std::string& path) const {
        return stbi_write_png(path.c_str(), kWidth, kHeight, 4, px_.data(), kWidth * 4) != 0;
    }

private:
    static std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }
    std::vector<std::uint8_t> px_;
};

// 1 inside, 0 outside, a pixel-wide soft edge at 'radius'.
double Disc(double x, double y, double cx, double cy, double radius) {
    return std::clamp(radius - std::hypot(x - cx, y - cy) + 0.5, 0.0, 1.0);
}

void Mugshot(Atlas& atlas, int x0, Rgba skin, Rgba hair, Rgba back) {
    atlas.Cell(x0, 32, 32, 32, [=](double x, double y) {
        double head = Disc(x, y, 16, 13, 7), shoulders = Disc(x, y, 16, 34, 13);
        double fringe = Disc(x, y, 16, 9, 7.5) * (y < 10 ? 1 : 0);
        Rgba c = back;
        auto mix = [&](Rgba o, double t) {
            c = {c.r + (o.r - c.r) * t, c.g + (o.g - c.g) * t, c.b + (o.b - c.b) * t, 1};
        };
        mix({0.15, 0.17, 0.22, 1}, shoulders);
        mix(skin, head);
        mix(hair, fringe);
        return c;
    });
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    Atlas atlas;
    // Sprites drawn white where the game tints them (bar, knob, shadow).
    atlas.Cell(0, 0, 16, 16, [](double x, double y) { return Rgba{0.9, 0.15, 0.1, Disc(x, y, 8, 8, 5)}; });
    atlas.Cell(16, 0, 16, 16, [](double x, double y) {
        bool inside = y > 3 && y < 13 && std::fabs(x - 8) < (y - 3) * 0.6;  // a wedge pointing up
        return Rgba{0.9, 0.15, 0.1, inside ? 1.0 : 0.0};
    });
    atlas.Cell(32, 0, 32, 32, [](double x, double y) {
        double edge = std::min({x, y, 32 - x, 32 - y});
        double rim = edge < 3 ? 0.55 : 0.85;
        return Rgba{rim, rim, rim + 0.05, edge < 1 ? 0.6 : 1.0};
    });
    atlas.Cell(64, 0, 16, 8, [](double, double y) { return Rgba{1, 1, 1, y < 1 || y > 7 ? 0.5 : 1.0}; });
    atlas.Cell(80, 0, 32, 32, [](double x, double y) {
        return Rgba{1, 1, 1, Disc(x, y, 16, 16, 14) * (0.7 + 0.3 * Disc(x, y, 16, 16, 10))};
    });
    atlas.Cell(112, 0, 16, 16, [](double x, double y) {
        bool inside = y < 9 && std::fabs(x - 8) < (9 - y) * 0.7 && y > 1;
        return Rgba{1, 1, 1, inside ? 1.0 : 0.0};
    });
    atlas.Cell(112, 16, 16, 16, [](double x, double y) {
        double d = std::hypot(x - 8, y - 8) / 8;
        return Rgba{1, 1, 1, std::clamp(1 - d * d, 0.0, 1.0)};
    });
    Mugshot(atlas, 0, {0.87, 0.7, 0.55, 1}, {0.2, 0.12, 0.05, 1}, {0.55, 0.6, 0.65, 1});
    Mugshot(atlas, 32, {0.6, 0.42, 0.3, 1}, {0.05, 0.05, 0.05, 1}, {0.6, 0.55, 0.5, 1});
    Mugshot(atlas, 64, {0.93, 0.78, 0.66, 1}, {0.75, 0.55, 0.2, 1}, {0.5, 0.55, 0.6, 1});
    Mugshot(atlas, 96, {0.78, 0.6, 0.45, 1}, {0.45, 0.45, 0.45, 1}, {0.62, 0.58, 0.55, 1});
    std::string path = std::string(argv[1]) + "/textures/hud_sprites.png";
    bool ok = atlas.Write(path);
    std::printf("%s: %s\n", path.c_str(), ok ? "written" : "FAILED");
    return ok ? 0 : 1;
}
