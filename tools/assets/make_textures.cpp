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
// The stand-in ad network's pictures: a full-screen ad, a video's backdrop with its play mark, a
// banner strip and the round close button.
bool WriteAdPicture(const std::string& path, int w, int h, double (*shade)(double u, double v, int channel)) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = (x + 0.5) / w, v = (y + 0.5) / h;
            std::uint8_t* px = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            for (int c = 0; c < 4; ++c) px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(shade(u, v, c), 0.0, 1.0) * 255));
        }
    bool ok = stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
    std::printf("%s: %s\n", path.c_str(), ok ? "written" : "FAILED");
    return ok;
}

double AdBackdrop(double u, double v, int c) {
    const double top[3] = {0.10, 0.16, 0.26}, bottom[3] = {0.05, 0.35, 0.42};
    if (c == 3) return 1;
    double stripe = std::fmod(u * 6 + v * 3.4, 1.0) < 0.5 ? 0.03 : 0;
    return top[c] + (bottom[c] - top[c]) * v + stripe;
}

double VideoBackdrop(double u, double v, int c) {
    if (c == 3) return 1;
    const double base[3] = {0.05, 0.16, 0.11};
    // A play mark in the middle: a triangle pointing right.
    double x = (u - 0.5) * 16.0 / 9.0, y = v - 0.5;
    bool play = x > -0.09 && x < 0.11 && std::abs(y) < (0.11 - x) * 0.55;
    return play ? (c == 1 ? 0.85 : 0.75) : base[c] + 0.12 * (1 - std::hypot(x, y));
}

double BannerStrip(double u, double v, int c) {
    if (c == 3) return 1;
    bool border = u < 0.01 || u > 0.99 || v < 0.05 || v > 0.95;
    const double fill[3] = {0.16, 0.25, 0.37}, edge[3] = {0.95, 0.8, 0.3};
    return border ? edge[c] : fill[c] + 0.08 * v;
}

double CloseDisc(double u, double v, int c) {
    double r = std::hypot(u - 0.5, v - 0.5);
    double alpha = std::clamp((0.48 - r) * 40, 0.0, 1.0);
    if (c == 3) return alpha;
    return r > 0.42 ? 0.55 : 0.9;
}
// The rating panel's star, lit (gold) and unlit (grey): five points, soft edged.
double StarShape(double u, double v) {
    double x = u - 0.5, y = v - 0.5;
    double r = std::hypot(x, y), a = std::atan2(y, x) - M_PI / 2;
    double sector = std::fmod(std::fmod(a, 2 * M_PI / 5) + 2 * M_PI / 5, 2 * M_PI / 5) - M_PI / 5;
    // The edge between an outer point (radius 0.48) and an inner corner (0.2), as a radius at this angle.
    double t = std::abs(sector) / (M_PI / 5);
    double edge = 0.48 * 0.2 / (0.2 * (1 - t) + 0.48 * t);
    return std::clamp((edge - r) * 60, 0.0, 1.0);
}
double LitStar(double u, double v, int c) {
    const double gold[3] = {1.0, 0.8, 0.2};
    return c == 3 ? StarShape(u, v) : gold[c];
}
double UnlitStar(double u, double v, int c) {
    const double grey[3] = {0.45, 0.47, 0.52};
    return c == 3 ? StarShape(u, v) : grey[c];
}
// The promotion units' pictures: a framed card behind a game, a rounded button tinted per use
// (free, paid, close) and a round corner badge.
double RoundedBox(double u, double v, double radius, double w, double h) {
    double x = std::abs(u * w - w / 2) - (w / 2 - radius), y = std::abs(v * h - h / 2) - (h / 2 - radius);
    return std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - radius;
}
double PromotCard(double u, double v, int c) {
    double d = RoundedBox(u, v, 10, 128, 128);
    if (c == 3) return std::clamp(0.5 - d, 0.0, 1.0);
    const double fill[3] = {0.12, 0.15, 0.24}, edge[3] = {0.95, 0.8, 0.3};
    return d > -3 ? edge[c] : fill[c] + 0.06 * v;
}
double PromotButton(double u, double v, int c) {
    double d = RoundedBox(u, v, 14, 96, 48);
    if (c == 3) return std::clamp(0.5 - d, 0.0, 1.0);
    return d > -2 ? 0.7 : 0.92 + 0.08 * v;  // white, tinted by the image's colour
}
double PromotBadge(double u, double v, int c) {
    double r = std::hypot(u - 0.5, v - 0.5);
    if (c == 3) return std::clamp((0.48 - r) * 40, 0.0, 1.0);
    const double red[3] = {0.85, 0.18, 0.16};
    return r > 0.4 ? 1.0 : red[c];
}
// The splash logos of our own, shown one after another when the game starts: a star in a ring,
// a gear and a pair of siren lights, each on a transparent square.
double StarLogo(double u, double v, int c) {
    double r = std::hypot(u - 0.5, v - 0.5);
    double ring = std::clamp((0.47 - r) * 60, 0.0, 1.0) * std::clamp((r - 0.40) * 60, 0.0, 1.0);
    double disc = std::clamp((0.40 - r) * 60, 0.0, 1.0);
    double star = StarShape((u - 0.5) * 1.25 + 0.5, (v - 0.5) * 1.25 + 0.5);
    const double gold[3] = {1.0, 0.82, 0.25}, blue[3] = {0.10, 0.22, 0.45};
    if (c == 3) return std::max(ring, disc);
    return ring > 0 || star > 0.5 ? gold[c] : blue[c];
}
double GearLogo(double u, double v, int c) {
    double x = u - 0.5, y = v - 0.5, r = std::hypot(x, y), a = std::atan2(y, x);
    double outer = std::cos(a * 8) > 0.2 ? 0.46 : 0.38;
    double body = std::clamp((outer - r) * 60, 0.0, 1.0) * std::clamp((r - 0.16) * 60, 0.0, 1.0);
    if (c == 3) return body;
    return 0.78 + 0.18 * (0.5 - v);
}
double SirenLogo(double u, double v, int c) {
    double left = std::hypot(u - 0.3, v - 0.45), right = std::hypot(u - 0.7, v - 0.45);
    bool base = v > 0.6 && v < 0.75 && u > 0.08 && u < 0.92;
    double lamp = std::max(std::clamp((0.2 - left) * 60, 0.0, 1.0), std::clamp((0.2 - right) * 60, 0.0, 1.0));
    if (c == 3) return base ? 1.0 : (v < 0.62 ? lamp : 0.0);
    if (base) return 0.25;
    const double red[3] = {0.92, 0.16, 0.14}, blue[3] = {0.16, 0.36, 0.95};
    return u < 0.5 ? red[c] : blue[c];
}
// The more-games button's flip-book: four tiles, each frame lighting the next one.
int gLitTile = 0;
double GameTiles(double u, double v, int c) {
    int tile = (u < 0.5 ? 0 : 1) + (v < 0.5 ? 0 : 2);
    double cu = std::fmod(u, 0.5) * 2, cv = std::fmod(v, 0.5) * 2;
    double d = RoundedBox(cu, cv, 6, 32, 32);
    if (c == 3) return std::clamp(1.5 - d, 0.0, 1.0);
    const double gold[3] = {1.0, 0.82, 0.25}, pale[3] = {0.85, 0.88, 0.95};
    return tile == gLitTile ? gold[c] : pale[c];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    std::string textures = std::string(argv[1]) + "/textures/";
    bool ok = WriteFade(textures + "fade.png");
    ok = WriteAdPicture(textures + "ad_interstitial.png", 128, 72, AdBackdrop) && ok;
    ok = WriteAdPicture(textures + "ad_video.png", 128, 72, VideoBackdrop) && ok;
    ok = WriteAdPicture(textures + "ad_banner.png", 320, 50, BannerStrip) && ok;
    ok = WriteAdPicture(textures + "ad_close.png", 48, 48, CloseDisc) && ok;
    ok = WriteAdPicture(textures + "star_selected.png", 64, 64, LitStar) && ok;
    ok = WriteAdPicture(textures + "star_unselected.png", 64, 64, UnlitStar) && ok;
    ok = WriteAdPicture(textures + "promot_card.png", 128, 128, PromotCard) && ok;
    ok = WriteAdPicture(textures + "promot_button.png", 96, 48, PromotButton) && ok;
    ok = WriteAdPicture(textures + "promot_badge.png", 32, 32, PromotBadge) && ok;
    ok = WriteAdPicture(textures + "splash_logo_star.png", 256, 256, StarLogo) && ok;
    ok = WriteAdPicture(textures + "splash_logo_gear.png", 256, 256, GearLogo) && ok;
    ok = WriteAdPicture(textures + "splash_logo_siren.png", 256, 256, SirenLogo) && ok;
    for (gLitTile = 0; gLitTile < 4; ++gLitTile)
        ok = WriteAdPicture(textures + "more_games_" + std::to_string(gLitTile) + ".png", 64, 64, GameTiles) && ok;
    return ok ? 0 : 1;
}
