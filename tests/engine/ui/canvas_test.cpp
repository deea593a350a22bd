/*
 * Checks how UI elements get from canvas units to pixels on the screen, and what is finally handed
 * over for drawing. The scaler is first tested alone on its arithmetic, then overlay and camera
 * canvases are laid out and their corners compared with screen positions. The quad tests build a
 * small hierarchy, step one frame and read the resulting list from Draw2D, looking at order,
 * colour and clipping. Changes to components show up in that list after the next step, so each
 * change is followed by one.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_testing::ExpectRect;
using ui_testing::ExpectVec;

class CanvasTest : public ui_testing::UiFixture {};

// No fixture or game object is needed here, because the factor is computed from the scaler's
// settings and the screen size passed in.
TEST(CanvasScalerTest, ScaleFollowsTheScreenAsConfigured) {
    struct Case {
        const char* what;
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchWidthOrHeight;
        Vector2 screen;
        float expected;
    };
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // Against the 800x600 reference, a 1600x900 screen is 2 times as wide and 1.5 times as high.
    // Matching width or height picks one of these ratios, Expand takes the smaller and Shrink the
    // larger.
    const Case cases[] = {
        {"constant", M::ConstantPixelSize, S::MatchWidthOrHeight, 0, {1280, 720}, 1.5f},
        {"match width", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, {1600, 900}, 2},
        {"match height", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, {1600, 900}, 1.5f},
        // Halfway in log space: sqrt(2 * 1.5).
        {"halfway", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, {1600, 900}, std::sqrt(3.0f)},
        {"expand", M::ScaleWithScreenSize, S::Expand, 0, {1600, 900}, 1.5f},
        {"shrink", M::ScaleWithScreenSize, S::Shrink, 0, {1600, 900}, 2},
        {"reference size", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.3f, {800, 600}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasScaler scaler;
        scaler.SetUiScaleMode(c.mode);
        // Set for each case, but used just by the constant mode. The "reference size" case would
        // otherwise expect 1.5 and not 1.
        scaler.SetScaleFactor(1.5f);
        scaler.SetReferenceResolution({800, 600});
        scaler.SetScreenMatchMode(c.match);
        scaler.SetMatchWidthOrHeight(c.matchWidthOrHeight);
        // The blended case goes through logarithms or roots, so the result is compared with a
        // tolerance.
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f);
    }
}

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInScaledUnits) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // 1280 / 640 and 720 / 360 are both 2, so the factor is 2 however width and height are
    // weighed.
    scaler->SetReferenceResolution({640, 360});
    RectTransform* corner = MakeRect("Corner", canvas->transform(), {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // The root rectangle is measured from its centre pivot, so its lower-left corner is at minus
    // half the size.
    ExpectRect(canvas->rectTransform()->rect(), {-320, -180, 640, 360});
    // Canvas units are two pixels: the 20-unit box centred 10 units in from the corner is 40
    // pixels square and touches the screen's corner.
    Vector3 corners[4];
    // Corner 0 is the lower left and corner 2 the upper right. The box is 20 * 2 = 40 pixels wide,
    // which puts its lower left at (1280 - 40, 720 - 40) = (1240, 680).
    corner->GetWorldCorners(corners);
    ExpectVec({corners[0].x, corners[0].y}, {1240, 680});
    ExpectVec({corners[2].x, corners[2].y}, {1280, 720});
    // An overlay has no camera, so null is passed and the screen point is used directly. The
    // second point lies 10 pixels outside the box on both axes.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(corner, {1250, 690}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(corner, {1230, 670}, nullptr));
    Vector2 local;
    // (1260, 700) is the middle of the box and its pivot, hence the local origin. The result is
    // asserted first because the output point means nothing if the conversion fails.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(corner, {1260, 700}, nullptr, &local));
    ExpectVec(local, {0, 0});
}

TEST_F(CanvasTest, ACameraCanvasLiesInFrontOfItsCameraAndMapsBackToTheScreen) {
    GameObject* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({5, 2, -10});
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(20);
    RectTransform* box = MakeRect("Box", canvas->transform(), {0, 0}, {0, 0}, {100, 50}, {40, 40}, {0, 0});
    // Places the canvas for its camera right away, without stepping a frame. It has to come before
    // the corners are read, since they depend on where the canvas lies.
    canvas->DriveRoot();
    // The camera is at z = -10 and the plane distance is 20, so the canvas ends up at z = 10.
    EXPECT_NEAR(canvas->transform()->position().z, 10, 1e-3f);
    Vector3 corners[4];
    box->GetWorldCorners(corners);
    Vector2 screen = canvas->WorldToScreen(corners[0]);
    // Without a scaler one canvas unit is one pixel, so the box anchored at the lower left returns
    // to (100, 50) after projection. The opposite corner is 40 further on each axis. The tolerance
    // absorbs rounding in the trip through the camera.
    ExpectVec(screen, {100, 50}, 0.05f);
    ExpectVec(canvas->WorldToScreen(corners[2]), {140, 90}, 0.05f);
    // Here the camera must be passed, because the box lies in the world and not in pixel
    // coordinates.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {120, 70}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {90, 70}, camera));
    // Camera canvases sort below overlays.
    Canvas* overlay = MakeCanvas("Overlay", -5);
    // The overlay has the negative sorting order and still gets the higher layer, so the render
    // mode outweighs the sorting order.
    EXPECT_LT(canvas->drawLayer(), overlay->drawLayer());
}

class CanvasQuadsTest : public ui_testing::UiFixture {
protected:
    // Picks out one image's quads by comparing texture pointers. This works as long as the images
    // in a test do not share a texture.
    std::vector<Quad2D> QuadsOf(const std::shared_ptr<const Texture>& texture) {
        std::vector<Quad2D> out;
        for (const Quad2D& q : Draw2D::QuadsBackToFront())
            if (q.texture == texture) out.push_back(q);
        return out;
    }
    // Builds a box whose sprite is a small solid texture named after it. The returned image then
    // leads to that texture, which is how the tests recognise its quads.
    Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size, std::uint32_t rgba) {
        RectTransform* rt = MakeBox(name, parent, position, size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(Sprite::Create(Textures::Solid(name, 4, 4, rgba)));
        return image;
    }
};

TEST_F(CanvasQuadsTest, GraphicsBecomeScreenQuadsInHierarchyAndCanvasOrder) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 10);
    // The front canvas is filled first so that the order of creation cannot account for the order
    // of drawing.
    Image* top = MakeImage("Top", front->transform(), {0, 0}, {100, 100}, 0xff0000ff);
    Image* first = MakeImage("First", back->transform(), {-100, 0}, {50, 50}, 0x00ff00ff);
    // A child of First, so it has to be drawn after, and thus over, its parent.
    Image* second = MakeImage("Second", first->transform(), {10, 0}, {10, 10}, 0x0000ffff);
    Step();
    std::vector<Quad2D> quads = Draw2D::QuadsBackToFront();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].texture, first->sprite()->texture);
    EXPECT_EQ(quads[1].texture, second->sprite()->texture);
    EXPECT_EQ(quads[2].texture, top->sprite()->texture);
    // The overlay covers the 1280x720 screen: the centre is (640, 360).
    ExpectVec(quads[2].corners[0], {590, 310});
    ExpectVec(quads[2].corners[2], {690, 410});
    // First is centred 100 left of the middle at (540, 360) and is 50 wide, so its lower left is
    // (515, 335).
    ExpectVec(quads[0].corners[0], {515, 335});
    // A new frame starts a new list.
    top->SetEnabled(false);
    Step();
    EXPECT_EQ(Draw2D::Quads().size(), 2u);
}

TEST_F(CanvasQuadsTest, CanvasGroupAlphasMultiplyUntilAGroupIgnoresItsParents) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeBox("Panel", canvas->transform(), {}, {400, 400});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = MakeBox("Inner", panel, {}, {200, 200});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Image* image = MakeImage("Image", inner, {}, {100, 100}, 0xffffffff);
    image->SetColor({1, 1, 1, 0.8f});
    Step();
    auto quads = QuadsOf(image->sprite()->texture);
    ASSERT_EQ(quads.size(), 1u);
    // The image's own alpha takes part as well: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(quads[0].color.a, 0.2f, 1e-5f);

    innerGroup->SetIgnoreParentGroups(true);
    Step();
    quads = QuadsOf(image->sprite()->texture);
    ASSERT_EQ(quads.size(), 1u);
    // The outer panel's 0.5 drops out, which leaves 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(quads[0].color.a, 0.4f, 1e-5f);

    // Fully faded out: nothing is drawn.
    innerGroup->SetAlpha(0);
    Step();
    EXPECT_TRUE(QuadsOf(image->sprite()->texture).empty());
}

TEST_F(CanvasQuadsTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
    Canvas* canvas = MakeCanvas();
    // Centred on (640, 360) with a size of 200x100, so its area runs from (540, 310) to (740,
    // 410). This is the clip expected for its child.
    Image* window = MakeImage("Window", canvas->transform(), {0, 0}, {200, 100}, 0x202020ff);
    auto* mask = window->gameObject()->AddComponent<Mask>();
    // Wider than the window on purpose. The overhang is not cut from the quad itself; the quad
    // carries a clip rectangle instead.
    Image* inside = MakeImage("Inside", window->transform(), {0, 0}, {400, 40}, 0xffffffff);
    // Centred at (690, 360) with a size of 50x50, so it spans (665, 335) to (715, 385). It lies
    // wholly inside the window, so the intersection of both clips equals its own area.
    RectTransform* sub = MakeBox("Sub", window->transform(), {50, 0}, {50, 50});
    sub->gameObject()->AddComponent<RectMask2D>();
    Image* deep = MakeImage("Deep", sub, {0, 0}, {100, 100}, 0xff00ffff);
    Step();
    auto quads = QuadsOf(inside->sprite()->texture);
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_TRUE(quads[0].clipped);
    EXPECT_EQ(quads[0].clip, (ScreenRect{540, 310, 740, 410}));
    // Nested clips intersect.
    quads = QuadsOf(deep->sprite()->texture);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].clip, (ScreenRect{665, 335, 715, 385}));
    EXPECT_EQ(QuadsOf(window->sprite()->texture).size(), 1u);
    // A mask clips its children but not the graphic it sits on.
    EXPECT_FALSE(QuadsOf(window->sprite()->texture)[0].clipped);

    // Hiding the mask's graphic removes that quad alone; the child is still drawn.
    mask->SetShowMaskGraphic(false);
    Step();
    EXPECT_TRUE(QuadsOf(window->sprite()->texture).empty());
    EXPECT_EQ(QuadsOf(inside->sprite()->texture).size(), 1u);
}

TEST_F(CanvasQuadsTest, InactiveObjectsAndDisabledCanvasesDrawNothing) {
    Canvas* canvas = MakeCanvas();
    Image* a = MakeImage("A", canvas->transform(), {}, {10, 10}, 0xffffffff);
    Image* b = MakeImage("B", a->transform(), {}, {10, 10}, 0xffffffff);
    // B is a child of A, so switching A off removes both from the drawing.
    a->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(Draw2D::Quads().empty());
    a->gameObject()->SetActive(true);
    // The images stay active here; disabling the canvas above them is enough to keep them out of
    // the list.
    canvas->SetEnabled(false);
    Step();
    EXPECT_TRUE(Draw2D::Quads().empty());
    canvas->SetEnabled(true);
    Step();
    EXPECT_EQ(Draw2D::Quads().size(), 2u);
    (void)b;
}

}  // namespace
