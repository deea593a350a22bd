// Page dots over a paged list of the sprite toolkit, and the help reveal's masks when the scene
// gives them limits of another count.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/ui_item.h"
#include "engine/sprites/ui_scrollable_area.h"
#include "menus/dot_scroll_bar.h"
#include "menus/help_description.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A horizontal list of four pages behind a 6 x 4 background, under an orthographic camera.
class PageDotsTest : public testing_support::EngineFixture {
protected:
    // The base fixture goes first because everything here needs its engine. The background spans x
    // from -3 to 3 and y from -2 to 2, which the camera's 10-unit-high view covers from top to
    // bottom. A content length of 24 over a visible 6 makes four pages, matching the four dots.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cameraObject = GameObject::Create("MenuCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        auto* background = GameObject::Create("Background");
        background->transform()->SetPosition({0, 0, 2});
        background->transform()->SetLocalScale({6, 4, 1});
        background->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
        background->AddComponent<engine::MeshRenderer>();
        auto* content = GameObject::Create("Content");
        area = GameObject::Create("Levels")->AddComponent<engine::UIScrollableArea>();
        area->axis = engine::ScrollAxis::Horizontal;
        area->contentContainer = content->transform();
        area->backgroundButton = background->AddComponent<engine::UIItem>();
        area->SetContentLength(24);
        area->SetVisibleAreaLength(6);
        dots = GameObject::Create("Dots")->AddComponent<DotScrollBar>();
        dots->targetScrollableArea = area;
        for (int i = 0; i < 4; ++i) dots->dots.emplace_back(GameObject::Create("Dot")->transform());
    }
    // Clears the pointer and button state so that a held press can't leak into the next test, and
    // turns the log echo back on for tests that silenced it. The base fixture is torn down last.
    void TearDown() override {
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Takes a world point and feeds the mouse its screen position, so tests can aim at the list in
    // the units it was laid out in. It needs the camera that SetUp makes.
    void PointerAt(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        engine::Input::SetMousePosition({s.x, s.y});
    }
    // Recognises the current page's dot by a local x scale of exactly 1 and returns the first such
    // index, or -1 when no dot has that scale.
    int ShownDot() const {
        for (std::size_t i = 0; i < dots->dots.size(); ++i)
            if (dots->dots[i]->localScale().x == 1) return static_cast<int>(i);
        return -1;
    }

    engine::Camera* camera = nullptr;
    engine::UIScrollableArea* area = nullptr;
    DotScrollBar* dots = nullptr;
};

TEST_F(PageDotsTest, AJumpAimsAtItsPageAndThePageMovesOneStepAtATime) {
    // With four dots the pages lie 0.25 apart: 0.6 / 0.25 = 2.4, which rounds to page 2 at 0.5.
    // The value itself stays at 0.6 for now, and the dot index moves just from 0 to 1.
    dots->SetScrollPercentWithoutEvent(0.6f);
    EXPECT_FLOAT_EQ(area->value(), 0.6f);
    EXPECT_FLOAT_EQ(dots->targetValue, 0.5f);
    EXPECT_EQ(dots->targetDotIndex, 1) << "one page a call";
    EXPECT_EQ(ShownDot(), 1);
    Step();
    EXPECT_EQ(dots->targetDotIndex, 2) << "and one a frame";
    EXPECT_FLOAT_EQ(dots->targetUnitValue, 0.5f);
    EXPECT_EQ(ShownDot(), 2);
    // The gap from 0.6 to 0.5 takes one second at that speed, so two seconds leave room to spare.
    StepSeconds(2);
    EXPECT_NEAR(area->value(), 0.5f, 1e-4f) << "snapped to its page at 0.1 a second";
    // Four dots have indices 0 to 3, so 3.7 must not round up to 4.
    EXPECT_EQ(dots->RoundToCloseIndex(3.7f), 3);
}

TEST_F(PageDotsTest, ReleasedAfterAHoldTheListSnapsToTheNearestPage) {
    // The press starts inside the background, and a frame runs before the pointer moves, so the
    // area has taken the hold when the drag begins.
    PointerAt({2, 0, 0});
    engine::Input::SetMouseButton(0, true);
    Step();
    ASSERT_TRUE(area->isBackgroundButtonDown());
    // Ten frames of half a unit each carry the pointer from x = 2 to x = -3, a leftward drag that
    // raises the scroll value.
    for (int i = 1; i <= 10; ++i) {
        PointerAt({2 - 0.5f * static_cast<float>(i), 0, 0});
        Step();
    }
    Step();  // held still: the area moved last in the frame, the dots read it in the next
    // Read before the release, because the snap then starts to change the value.
    const float let = area->value();
    ASSERT_GT(let, 0.1f) << "the drag scrolled the list";
    EXPECT_FLOAT_EQ(dots->targetValue, let) << "the dots follow the finger";
    engine::Input::SetMouseButton(0, false);
    Step();
    // The expected page is worked out from the value at release: 0.28, for instance, gives 1.12,
    // so page 1 at 0.25.
    const float nearest = 0.25f * std::round(let / 0.25f);
    // A value lies at most 0.125 from its nearest multiple of 0.25, which takes at most 1.25
    // seconds at 0.1 a second.
    StepSeconds(4);
    EXPECT_NEAR(area->value(), nearest, 1e-4f);
    EXPECT_EQ(ShownDot(), static_cast<int>(std::round(let / 0.25f)));
}

// A list without dots has no pages: the value stays where it is put and nothing divides by zero.
TEST_F(PageDotsTest, WithoutDotsTheValueStaysAndThePageStepIsSkipped) {
    // Emptied before the first frame, so the scroll bar has not worked with any page count when
    // the value is set.
    dots->dots.clear();
    engine::Log::SetEchoToStderr(false);
    dots->SetScrollPercentWithoutEvent(0.37f);
    EXPECT_FLOAT_EQ(area->value(), 0.37f);
    EXPECT_FLOAT_EQ(dots->targetValue, 0.37f);
    EXPECT_EQ(dots->CaculatorDotIndex(), 0);
    // A second of frames checks the per-frame path as well as the direct call; a snap still at
    // work would have moved the value by up to 0.1.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(area->value(), 0.37f);
    // A floating-point division by a zero dot count would leave an infinity or a NaN here instead
    // of crashing, so it has to be looked for.
    EXPECT_TRUE(std::isfinite(dots->targetUnitValue));
}

// Three masks and two limits: the shorter list is used, the mismatch is said once, and the third
// mask is never read past its limits.
TEST(HelpRevealMasks, LimitsOfAnotherCountMoveOnlyTheMasksThatHaveThem) {
    // This test has no fixture, so it starts its own engine session, and does so before creating
    // any object. The log capture must also be in place before the first PlaceMasks call.
    engine::HeadlessSession session;
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    auto* help = GameObject::Create("Help")->AddComponent<HelpDescription>();
    for (int i = 0; i < 3; ++i) help->maskers.emplace_back(GameObject::Create("Mask")->transform());
    help->cursor = GameObject::Create("Cursor")->transform();
    help->maskerLocalPositionLimit = {{0, 2}, {0, 2}};
    // Two calls with the same mismatch let the count below tell one report from a report per call.
    // The second call, at 1, takes the masks to the upper end of their limits.
    help->PlaceMasks(0.75f);
    help->PlaceMasks(1);
    engine::Log::SetEchoToStderr(true);
    // The two masks with limits {0, 2} end at 2, the third keeps its starting 0, and the cursor
    // stands at 2 with the last mask that was moved.
    EXPECT_FLOAT_EQ(help->maskers[0]->localPosition().x, 2);
    EXPECT_FLOAT_EQ(help->maskers[1]->localPosition().x, 2);
    EXPECT_FLOAT_EQ(help->maskers[2]->localPosition().x, 0);
    EXPECT_FLOAT_EQ(help->cursor->localPosition().x, 2);
    // Matches both the level and the wording, so other errors in the log don't disturb the count.
    int said = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find("3 masks but 2 limits") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
}

}  // namespace
