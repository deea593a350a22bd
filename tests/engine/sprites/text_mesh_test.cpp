/*
 * Checks how text components turn a string into a texture and a mesh: when the picture is drawn
 * again, how large the block is and where the anchor puts it. renderCount() is the main probe,
 * compared before and after a change to tell whether a new picture was made. Sizes are checked
 * against pixelSize() and not against fixed numbers, so the tests do not depend on the exact
 * measures of the font.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/sprites/sprite_text.h"
#include "engine/sprites/text_mesh.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class TextMeshTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // GTEST_SKIP in SetUp also keeps the test's body from running, so the tests can count on a
        // font being there.
        if (!TextRaster::Available()) GTEST_SKIP() << "no DejaVu font installed";
    }
    TextMesh* MakeText(const char* text) {
        auto* t = GameObject::Create("text")->AddComponent<TextMesh>();
        t->SetText(text);
        return t;
    }
};

Vector2 MinCorner(const Mesh& m) {
    // The start value lies far beyond any vertex used here. A mesh without vertices would return
    // it unchanged, so call this only while there is text.
    Vector2 lo{1e9f, 1e9f};
    for (const Vector3& v : m.vertices) lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    return lo;
}

TEST_F(TextMeshTest, TextIsRasterisedOnlyWhenWhatIsDrawnChanges) {
    TextMesh* text = MakeText("65s");
    // Taken as a baseline because the first text has already been drawn; only the difference
    // matters.
    int renders = text->renderCount();
    ASSERT_NE(text->texture(), nullptr);
    Vector2 shortSize = text->size();
    EXPECT_GT(shortSize.x, 0);
    EXPECT_EQ(text->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), text->texture());

    text->SetText("65s");
    text->SetColor(Color(1, 0, 0, 0.5f));
    text->SetAnchor(TextMeshAnchor::MiddleCenter);
    EXPECT_EQ(text->renderCount(), renders) << "same text, colour and placement need no new picture";
    // One colour for each of the quad's four corners: the tint lives in the mesh, which is why
    // changing it needs no new picture.
    EXPECT_EQ(text->mesh()->colors, std::vector<Color>(4, Color(1, 0, 0, 0.5f)));

    text->SetText("NAME:ALEX\nGENDER:male");
    EXPECT_EQ(text->renderCount(), renders + 1);
    EXPECT_GT(text->size().x, shortSize.x);
    // The factor is 1.5 and not 2 because two lines need not be exactly twice as high as one.
    EXPECT_GT(text->size().y, shortSize.y * 1.5f) << "two lines";
    // The new text may come with a new texture, so the material must be pointing at the current
    // one.
    EXPECT_EQ(text->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), text->texture());
    EXPECT_EQ(text->mesh()->colors.front(), Color(1, 0, 0, 0.5f)) << "colour kept through the new text";

    text->SetText("");
    EXPECT_EQ(text->texture(), nullptr);
    EXPECT_TRUE(text->mesh()->triangles.empty());
    EXPECT_EQ(text->size(), Vector2());
}

TEST_F(TextMeshTest, SizeFollowsFontAndCharacterSizeAndTheAnchorPlacesTheBlock) {
    TextMesh* text = MakeText("x12");
    Vector2 pixels = text->pixelSize();
    EXPECT_FLOAT_EQ(text->size().x, pixels.x * 0.1f) << "one pixel is characterSize / 10 units";
    text->SetCharacterSize(2);
    EXPECT_FLOAT_EQ(text->size().x, pixels.x * 0.2f);
    text->SetFontSize(64);
    // Only the font size changes the pixel size, while the character size merely scales the
    // result. The bound of 1.8 leaves room for rounding in the font's metrics.
    EXPECT_GT(text->pixelSize().y, pixels.y * 1.8f);

    // Read after the last size change, since the expected corners below are worked out from it.
    // UpperLeft hangs the block right and down from the origin, so its lowest corner is (0,
    // -height); LowerRight puts it left and up, giving (-width, 0).
    Vector2 size = text->size();
    struct Case {
        TextMeshAnchor anchor;
        Vector2 minCorner;
    } cases[] = {
        {TextMeshAnchor::UpperLeft, {0, -size.y}},
        {TextMeshAnchor::MiddleCenter, {-size.x / 2, -size.y / 2}},
        {TextMeshAnchor::LowerRight, {-size.x, 0}},
        {TextMeshAnchor::UpperRight, {-size.x, -size.y}},
    };
    for (const Case& c : cases) {
        text->SetAnchor(c.anchor);
        Vector2 lo = MinCorner(*text->mesh());
        EXPECT_NEAR(lo.x, c.minCorner.x, 1e-4f) << int(c.anchor);
        EXPECT_NEAR(lo.y, c.minCorner.y, 1e-4f) << int(c.anchor);
    }

    LogCapture log;
    // A size below the range is raised to 1 and reported, not refused.
    text->SetFontSize(0);
    EXPECT_EQ(text->fontSize(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "font size 0"));
}

TEST_F(TextMeshTest, SpriteTextCutsAtMaxCharsAndScales) {
    auto* text = GameObject::Create("money")->AddComponent<SpriteText>();
    text->SetMaxChars(3);
    text->SetText("1,500");
    EXPECT_EQ(text->DisplayedText(), "1,5");
    int renders = text->renderCount();
    text->SetText("1,599");  // the same three characters are drawn
    EXPECT_EQ(text->renderCount(), renders);
    // Four characters in six bytes, as each accented one takes two. Cutting at three characters
    // keeps five bytes; counting bytes would split the text after "t".
    text->SetText("\xC3\xA9t\xC3\xA9s");  // whole UTF-8 characters are kept
    EXPECT_EQ(text->DisplayedText(), "\xC3\xA9t\xC3\xA9");

    text->SetMaxChars(64);
    text->SetText("01");
    Vector2 pixels = text->pixelSize();
    EXPECT_FLOAT_EQ(text->size().x, pixels.x / 100) << "100 pixels per unit by default";
    // The scale multiplies the text's own size, x by 2 and y by 3, and must leave the transform at
    // 1, or it would be applied twice.
    text->SetScale({2, 3, 1});
    EXPECT_FLOAT_EQ(text->size().x, pixels.x * 2 / 100);
    EXPECT_FLOAT_EQ(text->size().y, pixels.y * 3 / 100);
    EXPECT_EQ(text->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
