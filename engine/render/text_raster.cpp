/*
 * Turns tagged text into plain text with colour runs, breaks it into measured lines, and draws
 * those into an RGBA texture. Layout does the parsing and line breaking, and Render takes its
 * result. Both measure through Width, which cuts text into stretches of one font, so line widths
 * and drawing positions follow the same rule. Offsets in lines and colour runs are bytes into the
 * plain text. Fonts open on first use and stay in one shared cache until CloseFonts; without the
 * main font a layout has no lines and Render gives null.
 */
#include "engine/render/text_raster.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/utf8.h"

namespace engine::TextRaster {
namespace {

constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 512;

const char* FontPath(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontStyle::Italic: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
        case FontStyle::BoldAndItalic: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
        case FontStyle::Normal: break;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Characters DejaVu lacks (Chinese, Japanese, Korean) are drawn from this font, glyph by glyph.
constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Takes the place of a style number in the cache keys. The styles count up from 0, so -1 cannot
// collide with one.
constexpr int kFallbackKey = -1;

// Owns the open fonts, keyed by style (or kFallbackKey) and clamped size. Close leaves 'reported'
// as it is, so a failure already logged stays quiet after the fonts are closed and asked for
// again.
struct FontCache {
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::map<int, bool> reported;  // styles whose failure was logged

    ~FontCache() { Close(); }
    void Close() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

// A failed start is tried again on the next call, but logged only the first time.
bool StartTtf() {
    if (TTF_WasInit()) return true;
    static bool reported = false;
    if (TTF_Init() == 0) return true;
    if (!reported) Log::Error(std::string("text: SDL_ttf could not start: ") + TTF_GetError());
    reported = true;
    return false;
}

// Null (logged once per style) when the font file cannot be opened.
TTF_Font* Font(int size, FontStyle style) {
    if (!StartTtf()) return nullptr;
    // Clamped before the key is built, so sizes 512 and 600 share one cache entry.
    size = Mathf::Clamp(size, kMinFontSize, kMaxFontSize);
    FontCache& cache = Cache();
    auto key = std::make_pair(static_cast<int>(style), size);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FontPath(style), size);
    if (!font) {
        bool& reported = cache.reported[static_cast<int>(style)];
        if (!reported) Log::Error(std::string("text: cannot open font ") + FontPath(style) + ": " + TTF_GetError());
        reported = true;
        return nullptr;  // not cached, so a font installed later is found
    }
    cache.fonts.emplace(key, font);
    return font;
}

// Null (logged once) when the fallback font is not installed.
TTF_Font* FallbackFont(int size) {
    FontCache& cache = Cache();
    // The size arrives already clamped through Fonts, so it needs no second clamp here.
    auto key = std::make_pair(kFallbackKey, size);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kFallbackFontPath, size);
    if (!font) {
        bool& reported = cache.reported[kFallbackKey];
        if (!reported)
            Log::Warning(std::string("text: no fallback font for characters DejaVu lacks: ") + kFallbackFontPath + ": " +
                         TTF_GetError());
        reported = true;
        return nullptr;
    }
    cache.fonts.emplace(key, font);
    return font;
}

// A style's font at one size with its fallback, opened only when a character needs it.
struct Fonts {
    TTF_Font* primary = nullptr;
    int size = 0;
    explicit operator bool() const { return primary != nullptr; }
};

// Repeats the clamp Font applies, so the fallback opens at the same size as the primary.
Fonts FontsFor(int size, FontStyle style) {
    return {Font(size, style), Mathf::Clamp(size, kMinFontSize, kMaxFontSize)};
}

// A byte range of a text drawn with one font.
struct FontRun {
    std::size_t begin = 0, end = 0;
    TTF_Font* font = nullptr;
};

// The text cut where it changes between the primary font and the fallback; a character neither
// has stays with the primary font, which shows its missing-glyph box.
std::vector<FontRun> FontRuns(const Fonts& fonts, std::string_view text) {
    std::vector<FontRun> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        // Decode moves i past the character, so its first byte is kept here for a new run.
        const std::size_t at = i;
        const char32_t code = Utf8::Decode(text, i);
        TTF_Font* font = fonts.primary;
        // ASCII is taken to be in the primary font and skips the lookup. The fallback file is
        // touched only after the primary has turned a character down.
        if (code > 0x7f && !TTF_GlyphIsProvided32(fonts.primary, static_cast<Uint32>(code))) {
            TTF_Font* fallback = FallbackFont(fonts.size);
            if (fallback && TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(code))) font = fallback;
        }
        // The runs touch each other and cover the whole text. When only the fallback has the
        // middle character of "A中B", the result is bytes 0-1 primary, 1-4 fallback and 4-5
        // primary.
        if (!runs.empty() && runs.back().font == font)
            runs.back().end = i;
        else
            runs.push_back({at, i, font});
    }
    return runs;
}

// The copy supplies the terminating zero that SDL_ttf needs and a string_view may lack. A failed
// measurement counts as width 0.
float RunWidth(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Adds up the width of each font run. Render advances by the same per-run widths, so a change to
// one must be matched in the other.
float Width(const Fonts& fonts, std::string_view text) {
    if (!fonts || text.empty()) return 0;
    float width = 0;
    for (const FontRun& run : FontRuns(fonts, text)) width += RunWidth(run.font, text.substr(run.begin, run.end - run.begin));
    return width;
}

// How many characters of 'text' fit in 'room' pixels.
int CharsThatFit(const Fonts& fonts, std::string_view text, float room) {
    const std::vector<FontRun> runs = FontRuns(fonts, text);
    // The cast drops the fraction of 'room': 50.9 pixels are measured as 50.
    if (runs.size() == 1) {  // one font: it measures in one pass
        int extent = 0, fitting = 0;
        TTF_MeasureUTF8(runs[0].font, std::string(text).c_str(), static_cast<int>(room), &extent, &fitting);
        return fitting;
    }
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // With mixed fonts each longer prefix is measured from the start until one is too wide. If
        // the prefixes measure 10, 22 and 35 and the room is 30, the answer is 2. It is 0 when
        // even the first character is too wide, which WrapParagraph raises to 1.
        std::size_t next = i;
        Utf8::Decode(text, next);
        if (Width(fonts, text.substr(0, next)) > room) break;
        i = next;
        ++count;
    }
    return count;
}

// Byte length of the first 'chars' UTF-8 characters of 'text'.
std::size_t BytesOfChars(std::string_view text, int chars) {
    return chars > 0 ? Utf8::Offset(text, static_cast<std::size_t>(chars)) : 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a tag's value as #RRGGBB, #RRGGBBAA or a listed name. On failure 'out' is left untouched
// and the caller keeps the tag as text.
bool ParseColorValue(std::string_view v, Color* out) {
    // Strips one matching pair of quotes. The size check stops a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 and keeps that value when only six digits are given.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
            if (hi < 0 || lo < 0) return false;
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        *out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    static const std::pair<const char*, std::uint32_t> kNamed[] = {
        {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a},
        {"cyan", 0x00ffff}, {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080}, {"gray", 0x808080}, {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000},
        {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0},
        {"teal", 0x008080}, {"white", 0xffffff}, {"yellow", 0xffff00}};
    for (const auto& [name, rgb] : kNamed) {
        // The comparison is exact, so "Red" does not match "red".
        if (v == name) {
            *out = Color(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                         static_cast<float>(rgb & 0xff) / 255.0f, 1);
            return true;
        }
    }
    return false;
}

// Adds text and its colour together, which keeps the runs in order and without gaps. A piece that
// continues the last run's colour extends that run: "a<color=red></color>b" ends as a single run
// 0-2 in the base colour, because the empty red piece adds nothing.
void Append(RichText& out, std::string_view piece, Color color) {
    if (piece.empty()) return;
    std::size_t at = out.plain.size();
    out.plain.append(piece);
    if (!out.runs.empty() && out.runs.back().color == color && out.runs.back().end == at)
        out.runs.back().end = out.plain.size();
    else
        out.runs.push_back({at, out.plain.size(), color});
}

// Rounds to nearest, so 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Straight-alpha "over" of a white glyph coverage tinted by 'color' onto the texture.
void BlitGlyphs(Texture& dst, SDL_Surface* glyphs, int left, int top, Color color) {
    // This format puts the bytes in the order R, G, B, A on every platform, so the coverage is
    // found at offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const float sr = Mathf::Clamp01(color.r), sg = Mathf::Clamp01(color.g), sb = Mathf::Clamp01(color.b);
    for (int y = 0; y < rgba->h; ++y) {
        int dy = top + y;
        // Rows and columns outside the texture are skipped. Rounded positions and the baseline
        // shift can put glyph pixels past its edge.
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < rgba->w; ++x) {
            int dx = left + x;
            if (dx < 0 || dx >= dst.width) continue;
            // Rows are stepped by pitch, since a surface may pad them beyond 4 bytes per pixel.
            float sa = static_cast<float>(src[static_cast<std::ptrdiff_t>(y) * rgba->pitch + x * 4 + 3]) / 255.0f *
                       Mathf::Clamp01(color.a);
            if (sa <= 0) continue;
            std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(dy) * static_cast<std::size_t>(dst.width) +
                                         static_cast<std::size_t>(dx)) * 4];
            float da = static_cast<float>(d[3]) / 255.0f;
            // The skip above leaves sa above 0, so oa is too and mix can divide by it. On a clear
            // pixel with sa 0.5, oa is 0.5 and the colour is sr * 0.5 / 0.5 = sr: soft edges keep
            // the full colour and only alpha fades.
            float oa = sa + da * (1 - sa);
            auto mix = [&](std::uint8_t dc, float sc) {
                return ToByte((sc * sa + static_cast<float>(dc) / 255.0f * da * (1 - sa)) / oa);
            };
            d[0] = mix(d[0], sr);
            d[1] = mix(d[1], sg);
            d[2] = mix(d[2], sb);
            d[3] = ToByte(oa);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// Greedy line breaking over the bytes p0 to p1. 'start' is where the current line begins, 'fitEnd'
// the end of what is known to fit on it, and 'i' where the next word is looked for. It adds at
// least one line, even for an empty paragraph.
void WrapParagraph(const Fonts& font, const std::string& plain, std::size_t p0, std::size_t p1, float wrap,
                   std::vector<TextLine>& lines) {
    auto width = [&](std::size_t a, std::size_t b) { return Width(font, std::string_view(plain).substr(a, b - a)); };
    auto push = [&](std::size_t a, std::size_t b) {
        while (b > a && plain[b - 1] == ' ') --b;  // trailing spaces take no room
        lines.push_back({a, b, width(a, b)});
    };
    if (wrap <= 0 || p0 == p1) {
        push(p0, p1);
        return;
    }
    const std::size_t before = lines.size();
    std::size_t start = p0;
    std::size_t fitEnd = p0;  // end of the last word that fitted on this line
    std::size_t i = p0;
    while (i < p1) {
        std::size_t wordStart = i;
        while (wordStart < p1 && plain[wordStart] == ' ') ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < p1 && plain[wordEnd] != ' ') ++wordEnd;
        // Leaving here keeps fitEnd at the last word, so trailing spaces never reach a line.
        if (wordStart == wordEnd) break;  // only spaces left
        // Measures the whole line from its start instead of adding word widths, so the spaces
        // between words are counted.
        if (width(start, wordEnd) <= wrap) {
            fitEnd = wordEnd;
            i = wordEnd;
            continue;
        }
        // The word is not placed yet; the next round measures it again on its new line. If "aaa
        // bbb ccc" has room for seven characters, bytes 0-7 become a line and start moves to 8,
        // past the space.
        if (fitEnd > start) {  // the word starts the next line
            push(start, fitEnd);
            start = fitEnd = i = wordStart;
            continue;
        }
        // A word alone wider than the line: as many characters as fit, at least one.
        std::string rest = plain.substr(start, wordEnd - start);
        const int count = CharsThatFit(font, rest, wrap);
        // Taking at least one character keeps the loop moving when the width is smaller than a
        // single glyph. What remains of the word is treated as a new word on the next line.
        std::size_t take = BytesOfChars(rest, std::max(1, count));
        push(start, start + take);
        start = fitEnd = i = start + take;
    }
    // Nothing is left over when a split word ended exactly at the paragraph's end, and the count
    // taken before the loop then prevents an extra blank line.
    if (fitEnd > start)
        push(start, fitEnd);
    else if (lines.size() == before)
        push(p0, p1);  // a blank paragraph still takes a line
}

}  // namespace

// Scans once, with literalFrom marking the first byte not yet copied; text is copied out only when
// a tag is accepted or the input ends. "a<color=red>b</color>" gives "ab" with run 0-1 in the base
// colour and 1-2 in red. A colour left open lasts to the end, and a closing tag with nothing open
// stays as text.
RichText ParseRichText(std::string_view text, Color base, bool richText) {
    RichText out;
    if (!richText) {
        Append(out, text, base);
        return out;
    }
    std::vector<Color> stack;
    std::size_t i = 0, literalFrom = 0;
    auto current = [&] { return stack.empty() ? base : stack.back(); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i);
        // Without another '>' no later tag can be complete, so the rest is copied as it stands.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool taken = false;
        Color c;
        if (tag.starts_with("color=") && ParseColorValue(tag.substr(6), &c)) {
            // The text before the tag must go out before the stack changes, or it would take the
            // new colour.
            Append(out, text.substr(literalFrom, i - literalFrom), current());
            stack.push_back(c);
            taken = true;
        } else if (tag == "/color" && !stack.empty()) {
            Append(out, text.substr(literalFrom, i - literalFrom), current());
            stack.pop_back();
            taken = true;
        }
        if (taken) {
            i = literalFrom = close + 1;
        } else {
            // Moves one byte and not past the '>', so a real tag inside a rejected one is still
            // found, as in "a<b<color=red>".
            ++i;
        }
    }
    Append(out, text.substr(literalFrom), current());
    return out;
}

bool Available() { return Font(14, FontStyle::Normal) != nullptr; }

float LineHeight(int fontSize, FontStyle style, float lineSpacing) {
    TTF_Font* font = Font(fontSize, style);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing : 0;
}

float MeasureWidth(std::string_view plain, int fontSize, FontStyle style) { return Width(FontsFor(fontSize, style), plain); }

TextLayout Layout(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextLayout layout;
    layout.text = ParseRichText(text, style.color, style.richText);
    layout.fontSize = Mathf::Clamp(style.fontSize, kMinFontSize, kMaxFontSize);
    layout.fontStyle = style.fontStyle;
    const Fonts font = FontsFor(layout.fontSize, style.fontStyle);
    // The parsed text, size and style are already filled in here; only lines and measures stay
    // empty.
    if (!font) return layout;
    const std::string& plain = layout.text.plain;
    std::size_t p0 = 0;
    // Each '\n' ends a paragraph, so "a\n" makes two lines, 0-1 and an empty one at 2. Empty text
    // still makes one line.
    while (true) {
        std::size_t nl = plain.find('\n', p0);
        std::size_t p1 = nl == std::string::npos ? plain.size() : nl;
        WrapParagraph(font, plain, p0, p1, wrapWidth, layout.lines);
        if (nl == std::string::npos) break;
        p0 = nl + 1;
    }
    float skip = static_cast<float>(TTF_FontLineSkip(font.primary));
    layout.lineHeight = skip * style.lineSpacing;
    for (const TextLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
    // Spacing applies between lines, and the last one takes the plain line skip: three lines with
    // skip 20 and spacing 1.5 are 30 * 2 + 20 = 80 high. The lower bound of 0 covers negative
    // spacing.
    if (!layout.lines.empty())
        layout.height = std::max(0.0f, layout.lineHeight * static_cast<float>(layout.lines.size() - 1) + skip);
    return layout;
}

// Binary search, resting on the idea that once a size is too big, larger ones are too. From 10 to
// 40 it tries 25 first; if that fits, the range becomes 26 to 40 and 33 is next. Every probe is a
// full Layout.
int BestFitSize(std::string_view text, const TextStyle& style, Vector2 box, int minSize, int maxSize, bool wrap) {
    minSize = Mathf::Clamp(minSize, kMinFontSize, kMaxFontSize);
    maxSize = Mathf::Clamp(maxSize, minSize, kMaxFontSize);
    auto fits = [&](int size) {
        TextStyle s = style;
        s.fontSize = size;
        TextLayout l = Layout(text, s, wrap ? box.x : 0);
        // The small margin keeps float rounding from rejecting an exact fit.
        return l.width <= box.x + 0.001f && l.height <= box.y + 0.001f;
    };
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

std::shared_ptr<Texture> Render(const TextLayout& layout, TextAnchorX align) {
    const Fonts font = FontsFor(layout.fontSize, layout.fontStyle);
    // Rounded up so that a fraction of a pixel is not cut off.
    int w = static_cast<int>(std::ceil(layout.width));
    int h = static_cast<int>(std::ceil(layout.height));
    if (!font || w <= 0 || h <= 0) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = "text";
    texture->width = w;
    texture->height = h;
    texture->rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    const std::string& plain = layout.text.plain;
    // BlitGlyphs reads only the coverage and applies the run's colour itself, so the glyphs' own
    // colour does not matter.
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        float x0 = 0;
        if (align == TextAnchorX::Center) x0 = (layout.width - line.width) * 0.5f;
        if (align == TextAnchorX::Right) x0 = layout.width - line.width;
        // Rounded from the line number each time, so errors do not add up: a height of 18.5 gives
        // tops 0, 19 and 37.
        int top = static_cast<int>(std::lround(layout.lineHeight * static_cast<float>(li)));
        for (const ColorRun& run : layout.text.runs) {
            std::size_t a = std::max(line.begin, run.begin), b = std::min(line.end, run.end);
            if (a >= b) continue;
            float x = x0 + Width(font, std::string_view(plain).substr(line.begin, a - line.begin));
            const std::string_view colored = std::string_view(plain).substr(a, b - a);
            for (const FontRun& part : FontRuns(font, colored)) {
                std::string piece(colored.substr(part.begin, part.end - part.begin));
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(part.font, piece.c_str(), white);
                if (glyphs) {
                    // Both fonts sit on the primary font's baseline.
                    const int lift = TTF_FontAscent(font.primary) - TTF_FontAscent(part.font);
                    // With ascents of 20 for the primary and 18 for the fallback, the fallback
                    // piece is moved down by 2.
                    BlitGlyphs(*texture, glyphs, static_cast<int>(std::lround(x)), top + lift, run.color);
                    SDL_FreeSurface(glyphs);
                }
                // Advances even when the piece could not be drawn, so later pieces keep their
                // places.
                x += RunWidth(part.font, piece);
            }
        }
    }
    return texture;
}

// Layouts store a size and style, not font pointers, so one made before this call can still be
// rendered.
void CloseFonts() { Cache().Close(); }

}  // namespace engine::TextRaster
