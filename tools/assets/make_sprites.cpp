// Writes the HUD's sprites: the atlas assets/textures/hud_sprites.png with its list
// assets/sprites/hud.json (map markers, buttons, plates, bars, the joystick, item and pedal icons,
// stars, the stamp, the EMP reticle, mugshots), and the mini map's picture of the city roads,
// assets/textures/hud_map.png, drawn from the same layout as the city itself.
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

#include "city_layout.h"

namespace {
constexpr int kAtlasWidth = 512, kAtlasHeight = 256;
constexpr int kPixelsPerUnit = 32;
// The map picture covers this square of the world, centred on the city's centre, in metres.
constexpr double kMapWorldSize = 352;
constexpr int kMapPixels = 256;

struct Rgba {
    double r, g, b, a;
};
Rgba Mix(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// 'top' laid over 'under' by its alpha.
Rgba Over(Rgba under, Rgba top) {
    double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto ch = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {ch(top.r, under.r), ch(top.g, under.g), ch(top.b, under.b), a};
}
Rgba WithAlpha(Rgba c, double a) { return {c.r, c.g, c.b, c.a * std::clamp(a, 0.0, 1.0)}; }

std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

class Image {
public:
    Image(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h * 4), 0) {}
    // 'shade' gets the pixel centre relative to the cell (0..w, 0..h, y down) and gives a colour.
    void Cell(int x0, int y0, int w, int h, const std::function<Rgba(double, double)>& shade) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba c = shade(x + 0.5, y + 0.5);
                std::uint8_t* p = &px_[static_cast<std::size_t>(((y0 + y) * w_ + x0 + x) * 4)];
                p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
            }
    }
    bool Write(const std::string& path) const {
        bool ok = stbi_write_png(path.c_str(), w_, h_, 4, px_.data(), w_ * 4) != 0;
        std::printf("%s: %s\n", path.c_str(), ok ? "written" : "FAILED");
        return ok;
    }

private:
    int w_, h_;
    std::vector<std::uint8_t> px_;
};

// 1 inside, 0 outside, a pixel-wide soft edge at 'radius'.
double Disc(double x, double y, double cx, double cy, double radius) {
    return std::clamp(radius - std::hypot(x - cx, y - cy) + 0.5, 0.0, 1.0);
}
double Ring(double x, double y, double cx, double cy, double inner, double outer) {
    return Disc(x, y, cx, cy, outer) * (1 - Disc(x, y, cx, cy, inner));
}
// A rectangle with rounded corners, soft-edged like Disc.
double RoundRect(double x, double y, double x0, double y0, double x1, double y1, double radius) {
    double cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
    return Disc(x, y, cx, cy, radius);
}
// Inside a polygon given as points (even-odd), 2x2 supersampled.
double Polygon(double x, double y, const std::vector<std::pair<double, double>>& pts) {
    double hits = 0;
    for (double oy : {-0.25, 0.25})
        for (double ox : {-0.25, 0.25}) {
            double px = x + ox, py = y + oy;
            bool in = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                auto [xi, yi] = pts[i];
                auto [xj, yj] = pts[j];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            hits += in ? 0.25 : 0;
        }
    return hits;
}
double Segment(double x, double y, double ax, double ay, double bx, double by, double halfWidth) {
    double dx = bx - ax, dy = by - ay;
    double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::clamp(halfWidth - std::hypot(x - ax - t * dx, y - ay - t * dy) + 0.5, 0.0, 1.0);
}
std::vector<std::pair<double, double>> Star(double cx, double cy, double outer, double inner) {
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < 10; ++k) {
        double r = k % 2 ? inner : outer, a = k * 3.14159265358979 / 5;
        pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return pts;
}

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{1, 1, 1, 1};
const Rgba kRim{0.55, 0.62, 0.72, 1};
const Rgba kGold{1, 0.8, 0.2, 1};

struct SpriteSpec {
    std::string name;
    int w, h;
    std::function<Rgba(double, double)> shade;
    std::string extra;  // more JSON members: anchor, border, size
};

Rgba Mugshot(double x, double y, Rgba skin, Rgba hair, Rgba back) {
    double head = Disc(x, y, 16, 13, 7), shoulders = Disc(x, y, 16, 34, 13);
    double fringe = Disc(x, y, 16, 9, 7.5) * (y < 10 ? 1 : 0);
    Rgba c = Mix(back, {0.15, 0.17, 0.22, 1}, shoulders);
    c = Mix(c, skin, head);
    return Mix(c, hair, fringe);
}

// A round HUD button: a dark disc with a light rim, for the icons laid over it.
Rgba RoundButton(double x, double y, double size) {
    double c = size / 2;
    Rgba base = WithAlpha({0.1, 0.13, 0.18, 0.85}, Disc(x, y, c, c, c - 1));
    return Over(base, WithAlpha(kRim, Ring(x, y, c, c, c - 3.5, c - 1)));
}

std::vector<SpriteSpec> Sprites() {
    std::vector<SpriteSpec> s;
    // Map markers: a criminal inside the map, and the pointer on the rim for one beyond it.
    s.push_back({"mapplayer", 16, 16, [](double x, double y) {
                     return Over(WithAlpha(kWhite, Disc(x, y, 8, 8, 6.5)), WithAlpha({0.95, 0.15, 0.1, 1}, Disc(x, y, 8, 8, 5)));
                 }, ""});
    s.push_back({"mapplayerpoint", 16, 16, [](double x, double y) {
                     return WithAlpha({0.95, 0.15, 0.1, 1}, Polygon(x, y, {{8, 1.5}, {14, 13}, {8, 10}, {2, 13}}));
                 }, ""});
    // The police car on the map: a blue arrowhead pointing up.
    s.push_back({"mappolice", 16, 16, [](double x, double y) {
                     std::vector<std::pair<double, double>> outer{{8, 0.5}, {15, 15}, {8, 11.5}, {1, 15}};
                     std::vector<std::pair<double, double>> inner{{8, 3}, {12.8, 13.2}, {8, 10.2}, {3.2, 13.2}};
                     return Over(WithAlpha(kWhite, Polygon(x, y, outer)), WithAlpha({0.2, 0.5, 1, 1}, Polygon(x, y, inner)));
                 }, ""});
    s.push_back({"button", 32, 32, [](double x, double y) {
                     double edge = std::min({x, y, 32 - x, 32 - y});
                     double rim = edge < 3 ? 0.55 : 0.85;
                     return Rgba{rim, rim, rim + 0.05, edge < 1 ? 0.6 : 1.0};
                 }, R"("border": [6, 6, 6, 6])"});
    s.push_back({"bar", 16, 8, [](double, double y) { return Rgba{1, 1, 1, y < 1 || y > 7 ? 0.5 : 1.0}; },
                 R"("anchor": [0, 0.5], "border": [2, 2, 2, 2])"});
    s.push_back({"knob", 32, 32, [](double x, double y) {
                     return Rgba{1, 1, 1, Disc(x, y, 16, 16, 14) * (0.7 + 0.3 * Disc(x, y, 16, 16, 10))};
                 }, ""});
    s.push_back({"arrow", 16, 16, [](double x, double y) {
                     // Stands on the joystick's centre and points out, its head near the rim.
                     return WithAlpha(kWhite, Polygon(x, y, {{8, 1}, {14, 7}, {2, 7}}));
                 }, R"("anchor": [0.5, 0])"});
    s.push_back({"shadow", 16, 16, [](double x, double y) {
                     double d = std::hypot(x - 8, y - 8) / 8;
                     return Rgba{1, 1, 1, std::clamp(1 - d * d, 0.0, 1.0)};
                 }, ""});
    const Rgba skins[4][3] = {{{0.87, 0.7, 0.55, 1}, {0.2, 0.12, 0.05, 1}, {0.55, 0.6, 0.65, 1}},
                              {{0.6, 0.42, 0.3, 1}, {0.05, 0.05, 0.05, 1}, {0.6, 0.55, 0.5, 1}},
                              {{0.93, 0.78, 0.66, 1}, {0.75, 0.55, 0.2, 1}, {0.5, 0.55, 0.6, 1}},
                              {{0.78, 0.6, 0.45, 1}, {0.45, 0.45, 0.45, 1}, {0.62, 0.58, 0.55, 1}}};
    for (int k = 0; k < 4; ++k) {
        const Rgba skin = skins[k][0], hair = skins[k][1], back = skins[k][2];
        s.push_back({"p" + std::to_string(k), 32, 32, [=](double x, double y) { return Mugshot(x, y, skin, hair, back); }, ""});
    }
    // Plain white, tinted by the scene: backdrops, masks, touch zones.
    s.push_back({"white", 8, 8, [](double, double) { return kWhite; }, ""});
    // The cool-down shade, tiled over an item button and shrunk as the cool-down runs.
    s.push_back({"shade", 8, 8, [](double, double) { return Rgba{0, 0, 0, 0.62}; }, ""});
    // A panel plate for sliced sprites: rounded, dark, with a light rim.
    s.push_back({"panel", 32, 32, [](double x, double y) {
                     Rgba c = WithAlpha(kRim, RoundRect(x, y, 0.5, 0.5, 31.5, 31.5, 9));
                     return Over(c, WithAlpha({0.09, 0.11, 0.16, 1}, RoundRect(x, y, 2.5, 2.5, 29.5, 29.5, 7)));
                 }, R"("border": [12, 12, 12, 12])"});
    // A panel button: a lighter rounded plate, tinted per button by the scene.
    s.push_back({"panelbutton", 32, 32, [](double x, double y) {
                     Rgba c = WithAlpha(kWhite, RoundRect(x, y, 0.5, 0.5, 31.5, 31.5, 8));
                     double shine = y < 14 ? 1.0 : 0.82;
                     return Over(c, WithAlpha({shine, shine, shine, 1}, RoundRect(x, y, 2, 2, 30, 30, 6.5)) );
                 }, R"("border": [10, 10, 10, 10])"});
    s.push_back({"roundbutton", 48, 48, [](double x, double y) { return RoundButton(x, y, 48); }, ""});
    // The item buttons' plate: square so the tiled shade covers it.
    s.push_back({"itembutton", 48, 48, [](double x, double y) {
                     Rgba c = WithAlpha(kRim, RoundRect(x, y, 0.5, 0.5, 47.5, 47.5, 8));
                     return Over(c, WithAlpha({0.1, 0.13, 0.18, 1}, RoundRect(x, y, 3, 3, 45, 45, 6)));
                 }, ""});
    // Item icons.
    s.push_back({"boost", 32, 32, [](double x, double y) {
                     auto chevron = [&](double top) {
                         return Polygon(x, y, {{16, top}, {27, top + 9}, {27, top + 15}, {16, top + 6}, {5, top + 15}, {5, top + 9}});
                     };
                     Rgba c = WithAlpha({1, 0.55, 0.1, 1}, chevron(12));
                     return Over(c, WithAlpha({1, 0.85, 0.2, 1}, chevron(3)));
                 }, ""});
    s.push_back({"oil", 32, 32, [](double x, double y) {
                     double drop = std::max(Disc(x, y, 16, 19, 9), Polygon(x, y, {{16, 2}, {24.5, 16}, {7.5, 16}}));
                     Rgba c = WithAlpha({0.85, 0.85, 0.9, 1}, drop);
                     c = Over(c, WithAlpha({0.12, 0.1, 0.14, 1}, std::max(Disc(x, y, 16, 19, 7.5), Polygon(x, y, {{16, 4.5}, {22.5, 16}, {9.5, 16}}))));
                     return Over(c, WithAlpha({0.6, 0.65, 0.8, 1}, Disc(x, y, 12.5, 19.5, 2)));
                 }, ""});
    s.push_back({"emp", 32, 32, [](double x, double y) {
                     std::vector<std::pair<double, double>> bolt{{19, 1}, {7, 18}, {15, 18}, {12, 31}, {25, 12}, {17, 12}};
                     Rgba c = WithAlpha({0.35, 0.8, 1, 0.5}, Ring(x, y, 16, 16, 12.5, 15));
                     return Over(c, WithAlpha({0.55, 0.9, 1, 1}, Polygon(x, y, bolt)));
                 }, ""});
    // The unlimited marker of an item button: an infinity sign.
    s.push_back({"unlimited", 32, 16, [](double x, double y) {
                     double v = std::max(Ring(x, y, 10, 8, 3, 6), Ring(x, y, 22, 8, 3, 6));
                     return WithAlpha({1, 0.85, 0.3, 1}, v);
                 }, ""});
    s.push_back({"pause", 32, 32, [](double x, double y) {
                     return WithAlpha(kWhite, std::max(RoundRect(x, y, 8, 6, 13, 26, 1.5), RoundRect(x, y, 19, 6, 24, 26, 1.5)));
                 }, ""});
    s.push_back({"siren", 32, 32, [](double x, double y) {
                     Rgba c = WithAlpha(kWhite, std::max(RoundRect(x, y, 6, 22, 26, 27, 1.5), Disc(x, y, 16, 18, 8) * (y < 22 ? 1 : 0)));
                     c = Over(c, WithAlpha({0.9, 0.9, 0.9, 1}, Segment(x, y, 16, 2, 16, 6, 1.2)));
                     c = Over(c, WithAlpha({0.9, 0.9, 0.9, 1}, Segment(x, y, 5, 6, 8, 9, 1.2)));
                     return Over(c, WithAlpha({0.9, 0.9, 0.9, 1}, Segment(x, y, 27, 6, 24, 9, 1.2)));
                 }, ""});
    // Pedals and steering buttons, light on dark plates.
    s.push_back({"gaspedal", 40, 56, [](double x, double y) {
                     Rgba c = WithAlpha({0.6, 0.65, 0.7, 1}, RoundRect(x, y, 1, 1, 39, 55, 7));
                     c = Over(c, WithAlpha({0.2, 0.23, 0.27, 1}, RoundRect(x, y, 3.5, 3.5, 36.5, 52.5, 5)));
                     for (int k = 0; k < 5; ++k)
                         c = Over(c, WithAlpha({0.62, 0.66, 0.7, 1}, RoundRect(x, y, 9, 9 + k * 8.5, 31, 13 + k * 8.5, 2)));
                     return c;
                 }, ""});
    s.push_back({"brakepedal", 56, 40, [](double x, double y) {
                     Rgba c = WithAlpha({0.6, 0.65, 0.7, 1}, RoundRect(x, y, 1, 1, 55, 39, 7));
                     c = Over(c, WithAlpha({0.2, 0.23, 0.27, 1}, RoundRect(x, y, 3.5, 3.5, 52.5, 36.5, 5)));
                     for (int k = 0; k < 3; ++k)
                         c = Over(c, WithAlpha({0.62, 0.66, 0.7, 1}, RoundRect(x, y, 9, 9 + k * 8.5, 47, 13 + k * 8.5, 2)));
                     return c;
                 }, ""});
    s.push_back({"steer", 48, 48, [](double x, double y) {
                     Rgba c = RoundButton(x, y, 48);
                     return Over(c, WithAlpha(kWhite, Polygon(x, y, {{12, 24}, {30, 12}, {30, 36}})));
                 }, ""});
    // The joystick's base: a translucent ring with a faint centre.
    s.push_back({"joybase", 64, 64, [](double x, double y) {
                     Rgba c = WithAlpha({0.1, 0.13, 0.18, 0.45}, Disc(x, y, 32, 32, 31));
                     return Over(c, WithAlpha(kRim, 0.8 * Ring(x, y, 32, 32, 28.5, 31)));
                 }, ""});
    // Stars: gold; a grey tint shows one not earned.
    s.push_back({"star", 32, 32, [](double x, double y) {
                     Rgba c = WithAlpha({0.55, 0.35, 0.05, 1}, Polygon(x, y, Star(16, 17, 15.5, 7)));
                     return Over(c, WithAlpha(kGold, Polygon(x, y, Star(16, 17, 12.5, 5.6))));
                 }, ""});
    s.push_back({"coin", 16, 16, [](double x, double y) {
                     Rgba c = WithAlpha({0.7, 0.5, 0.05, 1}, Disc(x, y, 8, 8, 7.5));
                     c = Over(c, WithAlpha(kGold, Disc(x, y, 8, 8, 5.8)));
                     return Over(c, WithAlpha({0.75, 0.55, 0.1, 1}, RoundRect(x, y, 7, 4.5, 9, 11.5, 0.8)));
                 }, ""});
    // The stamp that slams onto the win panel: a red seal with a tick.
    s.push_back({"stamp", 64, 64, [](double x, double y) {
                     Rgba red{0.85, 0.1, 0.1, 0.9};
                     double v = std::max(Ring(x, y, 32, 32, 25, 30), Ring(x, y, 32, 32, 19, 21));
                     v = std::max(v, std::max(Segment(x, y, 21, 33, 29, 41, 3), Segment(x, y, 29, 41, 44, 24, 3)));
                     return WithAlpha(red, v);
                 }, ""});
    // The EMP's lock-on: an outer ring with ticks and four inner brackets that turn into place.
    s.push_back({"reticle", 64, 64, [](double x, double y) {
                     double v = Ring(x, y, 32, 32, 26, 29);
                     v = std::max({v, Segment(x, y, 32, 1, 32, 10, 1.5), Segment(x, y, 32, 54, 32, 63, 1.5),
                                   Segment(x, y, 1, 32, 10, 32, 1.5), Segment(x, y, 54, 32, 63, 32, 1.5)});
                     return WithAlpha({1, 0.2, 0.15, 1}, v);
                 }, ""});
    s.push_back({"reticle2", 48, 48, [](double x, double y) {
                     double v = 0;
                     for (double sx : {-1.0, 1.0})
                         for (double sy : {-1.0, 1.0}) {
                             double cx = 24 + sx * 15, cy = 24 + sy * 15;
                             v = std::max({v, Segment(x, y, cx, cy, cx - sx * 8, cy, 1.5), Segment(x, y, cx, cy, cx, cy - sy * 8, 1.5)});
                         }
                     return WithAlpha({1, 0.85, 0.2, 1}, v);
                 }, ""});
    // The mini map's frame: a plate with a round window for the map and a rim around it.
    s.push_back({"mapframe", 96, 96, [](double x, double y) {
                     // Opaque, with small corners: it hides the map window's square corners.
                     Rgba c = WithAlpha({0.08, 0.1, 0.14, 1}, RoundRect(x, y, 0.5, 0.5, 95.5, 95.5, 4) * (1 - Disc(x, y, 48, 48, 43.5)));
                     return Over(c, WithAlpha(kRim, Ring(x, y, 48, 48, 43.5, 46)));
                 }, ""});
    return s;
}

// The city's streets and junctions as seen from above: +x to the right, +z up.
bool WriteMap(const std::string& path) {
    const city::Layout layout = city::MakeLayout();
    const double perPixel = kMapWorldSize / kMapPixels, half = city::kStreetWidth / 2;
    Image image(kMapPixels, kMapPixels);
    image.Cell(0, 0, kMapPixels, kMapPixels, [&](double px, double py) {
        double wx = -kMapWorldSize / 2 + px * perPixel, wz = kMapWorldSize / 2 - py * perPixel;
        double road = 0;
        for (const auto& street : layout.streets) {
            city::V3 a = layout.junctions[static_cast<std::size_t>(street.a)].centre;
            city::V3 b = layout.junctions[static_cast<std::size_t>(street.b)].centre;
            road = std::max(road, Segment(wx / perPixel, wz / perPixel, a.x / perPixel, a.z / perPixel, b.x / perPixel,
                                          b.z / perPixel, half / perPixel));
        }
        for (const auto& j : layout.junctions) {
            double d = std::max(std::fabs(wx - j.centre.x), std::fabs(wz - j.centre.z));
            road = std::max(road, std::clamp((half + 1.5 - d) / perPixel + 0.5, 0.0, 1.0));
        }
        double edge = std::max(std::fabs(wx), std::fabs(wz));
        Rgba ground = Mix({0.2, 0.3, 0.22, 1}, {0.12, 0.16, 0.14, 1}, (edge - 130) / 40);
        return Mix(ground, {0.72, 0.74, 0.78, 1}, road);
    });
    return image.Write(path);
}

struct Placed {
    const SpriteSpec* spec;
    int x, y;
};

// Shelf packing, tallest first, with a pixel of space so filtering never bleeds between cells.
std::vector<Placed> Pack(const std::vector<SpriteSpec>& specs) {
    std::vector<const SpriteSpec*> order;
    for (const SpriteSpec& s : specs) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const SpriteSpec* a, const SpriteSpec* b) { return a->h > b->h; });
    std::vector<Placed> out;
    int x = 0, y = 0, shelf = 0;
    for (const SpriteSpec* s : order) {
        if (x + s->w > kAtlasWidth) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + s->h > kAtlasHeight) {
            std::fprintf(stderr, "the HUD atlas is full at sprite %s\n", s->name.c_str());
            return {};
        }
        out.push_back({s, x, y});
        x += s->w + 1;
        shelf = std::max(shelf, s->h);
    }
    return out;
}

bool WriteList(const std::string& path, const std::vector<SpriteSpec>& specs, const std::vector<Placed>& placed) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(f, "{\n  \"pixelsPerUnit\": %d,\n  \"texture\": \"hud_sprites\",\n  \"sprites\": [\n", kPixelsPerUnit);
    // In the order of the specs, so the list reads the same whatever the packing.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const SpriteSpec& s = specs[i];
        auto it = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.spec == &s; });
        std::fprintf(f, "    {\"name\": \"%s\", \"rect\": [%d, %d, %d, %d]%s%s},\n", s.name.c_str(), it->x, it->y, s.w, s.h,
                     s.extra.empty() ? "" : ", ", s.extra.c_str());
    }
    // The map picture, sized in metres: the HUD scales it down by the map's scale.
    std::fprintf(f, "    {\"name\": \"map\", \"texture\": \"hud_map\", \"size\": [%g, %g]}\n  ]\n}\n", kMapWorldSize,
                 kMapWorldSize);
    bool ok = std::fclose(f) == 0;
    std::printf("%s: %s\n", path.c_str(), ok ? "written" : "FAILED");
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<SpriteSpec> specs = Sprites();
    const std::vector<Placed> placed = Pack(specs);
    if (placed.empty()) return 1;
    Image atlas(kAtlasWidth, kAtlasHeight);
    for (const Placed& p : placed) atlas.Cell(p.x, p.y, p.spec->w, p.spec->h, p.spec->shade);
    bool ok = atlas.Write(dir + "/textures/hud_sprites.png");
    ok = WriteList(dir + "/sprites/hud.json", specs, placed) && ok;
    ok = WriteMap(dir + "/textures/hud_map.png") && ok;
    return ok ? 0 : 1;
}
