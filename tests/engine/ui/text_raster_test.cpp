/*
 * Checks how marked-up text becomes coloured runs, measured lines and finally pixels. Parsing
 * strips the tags into a plain string plus runs that index it; layout measures and breaks that
 * string into lines that index it too; rendering turns a finished layout into an RGBA texture.
 * Sizes are mostly compared with other measurements instead of fixed pixel counts, so the checks
 * don't depend on the exact metrics of a font. The measuring tests share a fixture that requires
 * the rasteriser to be available, while the parsing tests run without it.
 */
#include "engine/render/text_raster.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite = Color::White();

TEST(RichTextTest, TagsBecomeColourRunsAndBrokenTagsStayText) {
    struct Case {
        const char* text;
        const char* plain;
        std::vector<std::pair<std::string, Color>> runs;
    };
    const Case cases[] = {
        {"plain", "plain", {{"plain", kWhite}}},
        {"a<color=red>b</color>c", "abc", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
        {"<color=#00FF0080>g</color>", "g", {{"g", Color(0, 1, 0, 128.0f / 255.0f)}}},
        {"<color=#ff0000>x<color=blue>y</color>z</color>", "xyz",
         {{"x", kRed}, {"y", Color(0, 0, 1, 1)}, {"z", kRed}}},
        // Unknown names, bad hex, stray closings and unclosed brackets are shown as typed.
        {"<color=nope>n", "<color=nope>n", {{"<color=nope>n", kWhite}}},
        {"<color=#12345>n", "<color=#12345>n", {{"<color=#12345>n", kWhite}}},
        {"a</color>b", "a</color>b", {{"a</color>b", kWhite}}},
        {"1 < 2", "1 < 2", {{"1 < 2", kWhite}}},
        // An unclosed tag colours to the end.
        {"<color=red>rest", "rest", {{"rest", kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // White is the base colour here, so text outside a tag is expected in a white run and a
        // closing tag returns to the colour that enclosed it.
        RichText r = TextRaster::ParseRichText(c.text, kWhite);
        EXPECT_EQ(r.plain, c.plain);
        // This must stop the test on a mismatch, because the loop below indexes r.runs by the
        // expected count.
        ASSERT_EQ(r.runs.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            // Runs are half-open ranges into the plain text, not the tagged source: in "abc" the
            // red b is begin 1, end 2.
            EXPECT_EQ(r.plain.substr(r.runs[i].begin, r.runs[i].end - r.runs[i].begin), c.runs[i].first);
            EXPECT_EQ(r.runs[i].color, c.runs[i].second);
        }
    }
}

TEST(RichTextTest, WithoutRichTextTagsAreLiteral) {
    RichText r = TextRaster::ParseRichText("<color=red>x</color>", kWhite, false);
    EXPECT_EQ(r.plain, "<color=red>x</color>");
}

class TextMeasureTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so without a usable font each test
    // reports this one cause.
    void SetUp() override { ASSERT_TRUE(TextRaster::Available()); }
};

TEST_F(TextMeasureTest, WidthGrowsWithTextAndSizeAndTagsTakeNoRoom) {
    float a = TextRaster::MeasureWidth("Police", 20);
    EXPECT_GT(a, 0);
    EXPECT_GT(TextRaster::MeasureWidth("Police chase", 20), a);
    // Doubling the size need not double the width exactly, so 1.8 times is enough.
    EXPECT_GT(TextRaster::MeasureWidth("Police", 40), a * 1.8f);
    EXPECT_GT(TextRaster::MeasureWidth("Police", 20, FontStyle::Bold), a);
    TextStyle style;
    style.fontSize = 20;
    EXPECT_FLOAT_EQ(TextRaster::Layout("<color=red>Police</color>", style).width, a);
    EXPECT_FLOAT_EQ(TextRaster::MeasureWidth("", 20), 0);
}

TEST_F(TextMeasureTest, LinesBreakAtNewlinesAndBetweenWordsToFitTheWidth) {
    TextStyle style;
    style.fontSize = 20;
    float word = TextRaster::MeasureWidth("chase", 20);
    float lh = TextRaster::LineHeight(20);

    TextLayout hard = TextRaster::Layout("one\n\nthree", style);
    ASSERT_EQ(hard.lines.size(), 3u);
    // Begin equals end on an empty line, so code walking the lines must accept a range of length
    // zero.
    EXPECT_EQ(hard.lines[1].begin, hard.lines[1].end);  // the empty line keeps its place
    EXPECT_FLOAT_EQ(hard.lineHeight, lh);

    // Room for one word and a bit: every word on its own line, no trailing space counted.
    TextLayout wrapped = TextRaster::Layout("chase chase chase", style, word * 1.5f);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    for (const TextLine& l : wrapped.lines) {
        EXPECT_EQ(wrapped.text.plain.substr(l.begin, l.end - l.begin), "chase");
        EXPECT_FLOAT_EQ(l.width, word);
    }
    EXPECT_FLOAT_EQ(wrapped.width, word);
    // The total lies above two line heights but may be under three, since the last line need not
    // take the full distance to a next one.
    EXPECT_GT(wrapped.height, 2 * lh);
    EXPECT_LE(wrapped.height, 3 * lh);

    // Two words fit exactly on a line.
    float two = TextRaster::MeasureWidth("chase chase", 20);
    // The limit equals the measured width of two words, so the fit test must include equality; a
    // strict comparison would give four lines.
    EXPECT_EQ(TextRaster::Layout("chase chase chase chase", style, two).lines.size(), 2u);

    // A word wider than the line breaks between characters, none lost.
    TextLayout split = TextRaster::Layout("abcdefghijklmnop", style, word);
    ASSERT_GT(split.lines.size(), 1u);
    std::string joined;
    for (const TextLine& l : split.lines) {
        EXPECT_LE(l.width, word);
        joined += split.text.plain.substr(l.begin, l.end - l.begin);
    }
    EXPECT_EQ(joined, "abcdefghijklmnop");

    // Even a line narrower than one character shows every character.
    EXPECT_EQ(TextRaster::Layout("ab", style, 1).lines.size(), 2u);
}

TEST_F(TextMeasureTest, LineSpacingScalesTheDistanceBetweenLines) {
    TextStyle style;
    style.fontSize = 16;
    TextLayout one = TextRaster::Layout("a\nb\nc", style);
    style.lineSpacing = 2;
    TextLayout two = TextRaster::Layout("a\nb\nc", style);
    EXPECT_FLOAT_EQ(two.lineHeight, 2 * one.lineHeight);
    // Three lines have two gaps. Doubling the spacing adds one old line height to each gap, so the
    // height grows by two, and the last line adds nothing.
    EXPECT_FLOAT_EQ(two.height - one.height, 2 * one.lineHeight);
}

TEST_F(TextMeasureTest, BestFitPicksTheLargestSizeThatFits) {
    TextStyle style;
    const char* text = "Mission complete";
    int size = TextRaster::BestFitSize(text, style, {200, 100}, 10, 80, false);
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_LE(TextRaster::MeasureWidth(text, size), 200);
    // Fitting at size and overflowing at size + 1 proves the result is the largest whole size;
    // here the width of 200 is the limit, not the height.
    EXPECT_GT(TextRaster::MeasureWidth(text, size + 1), 200);

    // Wrapping lets a tall box hold a larger size.
    EXPECT_GT(TextRaster::BestFitSize(text, style, {200, 400}, 10, 80, true), size);
    // Nothing fits: the smallest size allowed.
    EXPECT_EQ(TextRaster::BestFitSize(text, style, {5, 5}, 12, 40, false), 12);
    // Everything fits: the largest.
    EXPECT_EQ(TextRaster::BestFitSize("a", style, {1000, 1000}, 12, 40, false), 40);
}

TEST_F(TextMeasureTest, RenderBakesRunColoursIntoTheLayoutsPixels) {
    TextStyle style;
    style.fontSize = 24;
    // Both runs hold the same letters, so the colours meet at the middle and the texture can be
    // searched in two halves.
    TextLayout layout = TextRaster::Layout("<color=red>II</color><color=#0000ff>II</color>", style);
    auto texture = TextRaster::Render(layout);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, static_cast<int>(std::ceil(layout.width)));
    EXPECT_EQ(texture->height, static_cast<int>(std::ceil(layout.height)));
    // The strongest pixel of each half has that half's colour.
    auto strongest = [&](int x0, int x1) {
        const std::uint8_t* best = nullptr;
        for (int y = 0; y < texture->height; ++y)
            for (int x = x0; x < x1; ++x) {
                // Pixels are four bytes each, row by row. The cast comes first so that the
                // multiplication is done in size_t and not in int.
                const std::uint8_t* p = &texture->rgba[(static_cast<std::size_t>(y) * texture->width + x) * 4];
                if (!best || p[3] > best[3]) best = p;
            }
        return best;
    };
    const std::uint8_t* left = strongest(0, texture->width / 2);
    const std::uint8_t* right = strongest(texture->width / 2, texture->width);
    // A fully opaque pixel is wanted because its red and blue bytes then show the run's colour
    // without any edge softening.
    EXPECT_EQ(left[3], 255);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(right[3], 255);
    EXPECT_EQ(right[0], 0);
    EXPECT_EQ(right[2], 255);

    // Empty text has no area to draw, so callers must expect a null texture from Render.
    EXPECT_EQ(TextRaster::Render(TextRaster::Layout("", style)), nullptr);
}

// Characters DejaVu lacks come glyph by glyph from the fallback font; the text itself is untouched.
TEST_F(TextMeasureTest, ChineseCharactersDrawFromTheFallbackFontWithRealGlyphs) {
    TextStyle style;
    style.fontSize = 24;
    auto pixels = [&](const char* text) {
        auto texture = TextRaster::Render(TextRaster::Layout(text, style));
        return texture ? texture->rgba : std::vector<std::uint8_t>{};
    };
    const auto bian = pixels("变"), xian = pixels("现");
    ASSERT_FALSE(bian.empty());
    int inked = 0;
    // Starting at 3 and stepping by 4 visits just the alpha bytes, and each comparison adds 0 or 1
    // to the count.
    for (std::size_t i = 3; i < bian.size(); i += 4) inked += bian[i] > 128;
    EXPECT_GT(inked, 20);
    EXPECT_NE(bian, xian) << "two characters drawn as the same missing-glyph box";
    // Widths add up across the change of font, and Latin text measures as before.
    const float latin = TextRaster::MeasureWidth("OK ", 24), chinese = TextRaster::MeasureWidth("变现", 24);
    EXPECT_GT(chinese, latin);
    // The sum holds only if the trailing space of "OK " is measured and nothing is added where the
    // font changes.
    EXPECT_FLOAT_EQ(TextRaster::MeasureWidth("OK 变现", 24), latin + chinese);
    const std::string tip = "变现横幅广告已关闭。只允许 使用 强制自宣横幅广告";
    EXPECT_EQ(TextRaster::Layout(tip, style).text.plain, tip);
}

TEST_F(TextMeasureTest, AChineseLineWrapsBetweenCharactersAndWordsWithoutSplittingOne) {
    TextStyle style;
    style.fontSize = 20;
    const std::string tip = "变现横幅广告已关闭。只允许 使用 强制自宣横幅广告";
    // One extra pixel gives five characters room despite rounding, so the 23 characters and two
    // spaces need more than three lines.
    const float wrap = TextRaster::MeasureWidth("变现横幅广", 20) + 1;
    TextLayout layout = TextRaster::Layout(tip, style, wrap);
    ASSERT_GT(layout.lines.size(), 3u);
    std::string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, wrap);
        const std::string piece = layout.text.plain.substr(line.begin, line.end - line.begin);
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so masking
        // with 0xC0 gives 0x80 exactly when a line was cut inside one.
        EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80) << "a line starts inside a character";
        joined += piece;
    }
    std::string unspaced = tip;
    // A space at a line break may belong to no line, so spaces are removed from both strings
    // before checking that no other character was lost.
    std::erase(unspaced, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, unspaced);
}

}  // namespace
