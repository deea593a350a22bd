/*
 * Checks the geometry that images and text produce for a rectangle of known size. Each fixture
 * makes one component, and its Quads helper asks that component for its quads directly, so
 * settings can be changed and read back without stepping a frame. Image tests compare areas,
 * corners and texture coordinates with values worked out by hand. Text tests take their expected
 * sizes from TextRaster, so they do not depend on the measurements of a particular font.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_testing::ExpectRect;
using ui_testing::ExpectVec;

// The shoelace formula: cross products of neighbouring corners are summed and halved. For corners
// (0,0), (2,0), (2,1), (0,1) the sum is 4 and the area 2. Taking the absolute value makes the
// winding irrelevant, and a repeated corner adds nothing, so a triangle stored as a quad is
// measured correctly.
float Area(const UIQuad& q) {
    float a = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2& p = q.positions[i];
        const Vector2& n = q.positions[(i + 1) % 4];
        a += p.x * n.y - n.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

class ImageTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // 200x200 with its pivot at the bottom left, so local points read as offsets into it.
        RectTransform* rt = MakeRect("Image", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200}, {0, 0});
        image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(Sprite::Create(Textures::Solid("white", 64, 64, 0xffffffff)));
    }
    // Starts from an empty list on each call, so the result reflects the image's current settings
    // alone.
    std::vector<UIQuad> Quads() {
        std::vector<UIQuad> out;
        image->PopulateQuads(out);
        return out;
    }
    // Adds up the quads' areas and divides by the full 200x200. Quads that overlapped would be
    // counted twice, so this also relies on the pieces lying side by side.
    float FilledShare() {
        float sum = 0;
        for (const UIQuad& q : Quads()) sum += Area(q);
        return sum / (200 * 200);
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, FilledImagesShowTheirFillAmountOfTheRectangle) {
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float share;
    };
    using F = Image::FillMethod;
    // The radial amounts are picked where area and angle agree. An eighth of a full turn is a
    // triangle with two sides of 100, or 5000 of 40000 = 0.125. A sixteenth would cover about
    // 0.052 and not 0.0625, because equal angles do not cut equal areas from a square.
    const Case cases[] = {
        {F::Horizontal, 0, 0.3f, 0.3f}, {F::Horizontal, 1, 0.3f, 0.3f}, {F::Vertical, 1, 0.75f, 0.75f},
        // Angles through the centre: a quarter, an eighth (a triangle) and a half are those shares.
        {F::Radial360, 0, 0.25f, 0.25f}, {F::Radial360, 2, 0.125f, 0.125f}, {F::Radial360, 1, 0.5f, 0.5f},
        {F::Radial360, 3, 1, 1}, {F::Radial180, 0, 0.5f, 0.5f}, {F::Radial180, 1, 1, 1},
        {F::Radial90, 0, 0.5f, 0.5f}, {F::Radial90, 2, 1, 1}, {F::Radial360, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        EXPECT_NEAR(FilledShare(), c.share, 1e-4f);
        // The picture stays put under the cut: each corner's uv is its place in the rectangle.
        for (const UIQuad& q : Quads())
            for (int i = 0; i < 4; ++i) ExpectVec(q.uvs[i], q.positions[i] * (1.0f / 200), 1e-4f);
    }
}

TEST_F(ImageTest, FillOriginAndDirectionChooseWhichPartShows) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);  // from the right
    image->SetFillAmount(0.25f);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // A quarter of 200 is 50, so the strip starts at x = 150 and keeps the full height.
    ExpectVec(quads[0].positions[0], {150, 0});
    ExpectVec(quads[0].positions[2], {200, 200});

    // A quarter of a clockwise sweep from the bottom covers the lower-left quadrant.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);
    image->SetFillClockwise(true);
    for (const UIQuad& q : Quads())
        for (const Vector2& p : q.positions) {
            // The centre is at (100, 100). The small margin allows for rounding where the cut
            // passes through it.
            EXPECT_LE(p.x, 100.001f);
            EXPECT_LE(p.y, 100.001f);
        }
    // Sweeping the other way from the same origin moves the visible quarter to the right of the
    // centre.
    image->SetFillClockwise(false);
    for (const UIQuad& q : Quads())
        for (const Vector2& p : q.positions) EXPECT_GE(p.x, 99.999f);

    // Amounts above 1 are clamped when they are set.
    image->SetFillAmount(7);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndSimpleOnesCanKeepTheirAspect) {
    // The last argument gives borders of 8 pixels on each side of a 32-pixel picture, which
    // divides it into three columns and three rows.
    auto sprite = Sprite::Create(Textures::Solid("frame", 32, 32, 0xffffffff), {}, {0.5f, 0.5f}, {8, 8, 8, 8});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 9u);
    ExpectVec(quads[0].positions[2], {8, 8});          // the bottom-left corner piece stays 8x8
    // 8 of 32 pixels is a quarter of the picture, although the piece covers far less of the
    // rectangle.
    ExpectVec(quads[0].uvs[2], {0.25f, 0.25f});
    // The last piece is the top-right corner: 200 - 8 = 192 on both axes.
    ExpectVec(quads[8].positions[0], {192, 192});
    image->SetFillCenter(false);
    EXPECT_EQ(Quads().size(), 8u);

    image->SetType(Image::Type::Simple);
    image->SetSprite(Sprite::Create(Textures::Solid("wide", 100, 50, 0xffffffff)));
    // A 100x50 picture fits the 200x200 rectangle at twice its size, limited by the width, which
    // gives 200x100.
    image->SetPreserveAspect(true);
    quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    ExpectVec(quads[0].positions[0], {0, 0});  // the pivot is the bottom left
    ExpectVec(quads[0].positions[2], {200, 100});

    // Resizes the rectangle itself to the picture's pixels, unlike keeping the aspect, which
    // changes just the quad.
    image->SetNativeSize();
    ExpectRect(image->rectTransform()->rect(), {0, 0, 100, 50});
}

TEST_F(ImageTest, ASpriteSheetFrameIsARegionOfItsPicture) {
    auto sprite = Sprite::Create(Textures::Solid("sheet", 100, 50, 0xffffffff), {50, 0, 25, 50});
    UIRect uv = sprite->uvRect();
    // The region is divided by the picture's size: 50 / 100 and 25 / 100 across, and the full
    // height of 50.
    ExpectRect(uv, {0.5f, 0, 0.25f, 1});
    LogCapture log;
    Log::SetEchoToStderr(false);
    // A picture that cannot be found gives null and an error carrying the requested name.
    EXPECT_EQ(Sprites::Load("no-such-picture"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-picture"));
    Log::SetEchoToStderr(true);
}

class TextComponentTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // The pivot is at the bottom left again, so expected positions count up from there and the
        // top edge is at y = 60.
        RectTransform* rt = MakeRect("Label", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 60}, {0, 0});
        text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
    }
    std::vector<UIQuad> Quads() {
        std::vector<UIQuad> out;
        text->PopulateQuads(out);
        return out;
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextComponentTest, AlignmentPlacesTheTextInsideItsRectangle) {
    text->SetText("Chase");
    float w = TextRaster::MeasureWidth("Chase", 20);
    struct Case {
        TextAnchor anchor;
        float left, top;  // expected place, before rounding to whole pixels
    };
    // The expected places use sizes rounded up to whole pixels, since the text is drawn into a
    // picture of whole pixels.
    float h = std::ceil(TextRaster::LineHeight(20));
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 60},
        {TextAnchor::MiddleCenter, 150 - std::ceil(w) / 2, 30 + h / 2},
        {TextAnchor::LowerRight, 300 - std::ceil(w), h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->SetAlignment(c.anchor);
        auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u);
        // Corner 1 is the upper left of the quad. Centring can land on half a pixel and then be
        // rounded, hence a tolerance just over one half.
        EXPECT_NEAR(quads[0].positions[1].x, c.left, 0.51f);
        EXPECT_NEAR(quads[0].positions[1].y, c.top, 0.51f);
    }
}

TEST_F(TextComponentTest, LinesThatDoNotFitAreTruncatedUnlessOverflowIsAllowed) {
    text->SetText("one\ntwo\nthree\nfour\nfive");
    float lh = TextRaster::LineHeight(20);
    // One line has to fit and the rest of the height is shared by further lines. With a line
    // height of 24, (60 - 24) / 24 = 1.5 is cut to 1, and adding the first line gives 2.
    int fitting = static_cast<int>((60 - lh) / lh) + 1;
    EXPECT_EQ(static_cast<int>(text->CurrentLayout().lines.size()), fitting);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text->CurrentLayout().lines.size(), 5u);
    // Wrapping follows the rectangle's width; overflow keeps one line.
    text->SetText("a long sentence that cannot fit on one line of three hundred");
    EXPECT_GT(text->CurrentLayout().lines.size(), 1u);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // The sentence has no line break of its own, so without wrapping it stays on one line.
    EXPECT_EQ(text->CurrentLayout().lines.size(), 1u);
}

TEST_F(TextComponentTest, BestFitShrinksTheTextIntoTheRectangle) {
    text->SetText("A rather long mission title");
    // Wrapping is turned off so that the title cannot fit by breaking into lines and the font size
    // has to give way.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(60);
    TextLayout layout = text->CurrentLayout();
    EXPECT_LT(layout.fontSize, 60);
    EXPECT_GE(layout.fontSize, 8);
    EXPECT_LE(layout.width, 300);
    EXPECT_LE(layout.height, 60);
    EXPECT_EQ(text->appliedFontSize(), layout.fontSize);
    // Shows that the chosen size is the largest that fits: one step more would be wider than the
    // 300 units available.
    EXPECT_GT(TextRaster::MeasureWidth("A rather long mission title", layout.fontSize + 1), 300 - 1e-3f);
}

TEST_F(TextComponentTest, PreferredSizesComeFromTheMeasuredText) {
    text->SetText("Start");
    EXPECT_FLOAT_EQ(text->preferredWidth(), TextRaster::MeasureWidth("Start", 20));
    // The preferred height is measured at the rectangle's own width of 300, because wrapping would
    // make the text taller.
    EXPECT_FLOAT_EQ(text->preferredHeight(), TextRaster::Layout("Start", {20}, 300).height);
}

}  // namespace
