#pragma once
// Text drawn with the DejaVu Sans font through SDL2_ttf into RGBA textures, and measured the same
// way, so headless runs lay text out exactly as a window shows it. Rich text: colour tags
// "<color=#RRGGBB>", "<color=#RRGGBBAA>" or "<color=red>" ... "</color>", nested.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/texture.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::White();  // of the text outside colour tags
    bool richText = true;
    float lineSpacing = 1;  // times the font's line height
};

// A stretch of the plain text (byte offsets) in one colour.
struct ColorRun {
    std::size_t begin = 0, end = 0;
    Color color;
};

struct RichText {
    std::string plain;            // the text without its tags
    std::vector<ColorRun> runs;   // cover 'plain' in order, without gaps
};

struct TextLine {
    std::size_t begin = 0, end = 0;  // byte range in the plain text, without the break
    float width = 0;
};

struct TextLayout {
    RichText text;
    std::vector<TextLine> lines;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    float lineHeight = 0;  // distance between baselines, spacing included
    float width = 0;       // of the widest line
    float height = 0;      // of all lines
};

enum class TextAnchorX { Left, Center, Right };

namespace TextRaster {

// Tags are taken out only when they are well formed; anything else stays as text.
RichText ParseRichText(std::string_view text, Color base, bool richText = true);

// False (with one logged error) when the font cannot be opened; measures are then 0.
bool Available();
float LineHeight(int fontSize, FontStyle style = FontStyle::Normal, float lineSpacing = 1);
float MeasureWidth(std::string_view plain, int fontSize, FontStyle style = FontStyle::Normal);

// Splits into lines at '\n' and, when wrapWidth > 0, between words (a word wider than the line is
// split between characters).
TextLayout Layout(std::string_view text, const TextStyle& style, float wrapWidth = 0);
// The largest size in [minSize, maxSize] whose layout fits 'box' (wrapped to its width when
// 'wrap'); minSize when none does.
int BestFitSize(std::string_view text, const TextStyle& style, Vector2 box, int minSize, int maxSize, bool wrap);

// The layout's pixels, each line aligned within the widest; colours baked in, straight alpha.
// Null for an empty layout.
std::shared_ptr<Texture> Render(const TextLayout& layout, TextAnchorX align = TextAnchorX::Left);

// Closes the fonts; they reopen on next use.
void CloseFonts();

}  // namespace TextRaster
}  // namespace engine
