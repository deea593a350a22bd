/*
 * Scrolls a 1000-high list in a 400-high view by dragging, by inertia, by the mouse wheel and
 * through a scrollbar. The content hangs from the view's top, so an anchored y of 0 shows the
 * start and 600, the difference in heights, shows the end. Drags go through EventSystem::Process
 * directly and move the content at once. Springing back, gliding and updating the scrollbar need
 * frames to run, so those tests step before they check. The last test uses a Scrollbar alone, with
 * no scene objects.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "ui_fixture.h"

namespace {
using namespace engine;

class ScrollRectTest : public ui_testing::UiFixture {
protected:
    // A 400x400 view at the screen centre over a 1000-high list hanging from its top.
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    void Build() {
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
        view = MakeBox("View", canvas->transform(), {}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Anchors and pivot are both at the top edge, so a larger anchored y moves the list up and
        // shows what is further down.
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Off so the content stays where a drag leaves it, and the tests can expect exact
        // positions.
        scroll->SetInertia(false);
    }
    // The content follows the pointer from the point where the drag starts, not from the press.
    // The 20 used to pass the threshold is therefore added to the later points too, and the
    // content is moved by exactly to - from.
    void Drag(Vector2 from, Vector2 to) {
        events->Process(from, true, false, true);
        events->Process(from + Vector2{0, 20}, false, false, true);  // past the threshold: the drag starts
        events->Process(from + Vector2{0, 20} + (to - from), false, false, true);
        events->Process(from + Vector2{0, 20} + (to - from), false, true, false);
    }
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({640, 300}, {640, 200});  // pulling down past the top
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    Drag({640, 300}, {640, 500});
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
    // The start is already at 200, so 700 more would give 900, which is cut to 1000 - 400 = 600.
    Drag({640, 200}, {640, 900});  // past the bottom: 600 is as far as it goes
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    // The normalized position counts from the bottom: 0 is the end of the list and 1 its top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    // Only the vertical axis moves.
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanThePointerAndSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Drag({640, 300}, {640, 200});
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    // The pointer moved by 100, so the content has to lag behind it.
    EXPECT_GT(pulled, -100);
    StepSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterReleaseAndSlowsDown) {
    scroll->SetInertia(true);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    events->SetEnabled(false);  // the frames below must not feed it the idle mouse
    Step();
    events->Process({640, 300}, true, false, true);
    events->Process({640, 320}, false, false, true);
    for (int i = 1; i <= 5; ++i) {
        events->Process({640, 320.0f + 10.0f * static_cast<float>(i)}, false, false, true);
        // A frame runs after each move of 10, so the scroll view sees a steady motion over time
        // from which a velocity can come.
        Step();
    }
    events->Process({640, 370}, false, true, false);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Step(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    StepSeconds(5);
    // The speed must come to rest at zero, not just grow small.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

// The wheel reaches the list under the pointer, through a graphic inside it, and no other.
TEST_F(ScrollRectTest, TheMouseWheelScrollsTheViewUnderThePointer) {
    RestartWithTimeline(R"({"events": [
        {"frame": 1, "pointer": "move", "x": 640, "y": 300},
        {"frame": 2, "scroll": [0, -2]},
        {"frame": 3, "scroll": [0, 1]},
        {"frame": 4, "pointer": "move", "x": 100, "y": 300},
        {"frame": 5, "scroll": [0, -2]}
    ]})");
    Build();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(30);
    // The row's centre is 260 below the view's top, which is at y = 560, so the pointer at y = 300
    // is on it. The wheel event thus has to pass from the row up to the scroll view.
    RectTransform* row = MakeRect("Row", content, {0, 1}, {1, 1}, {0, -260}, {0, 100});  // under the pointer
    row->gameObject()->AddComponent<Image>();
    // Runs the move and the first wheel turn: -2 at a sensitivity of 30 moves the content by +60.
    // The turn of +1 in the next frame takes 30 back.
    Step(2);
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3f) << "turning the wheel towards the player shows what is below";
    Step(1);
    EXPECT_NEAR(content->anchoredPosition().y, 30, 1e-3f);
    Step(2);
    EXPECT_NEAR(content->anchoredPosition().y, 30, 1e-3f) << "the pointer left the view";
    // A turn up at the top goes no further.
    events->Process({640, 300}, false, false, false, {0, 5});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndTheScrollbarFollowEachOther) {
    RectTransform* track = MakeBox("Track", canvas->transform(), {300, 0}, {20, 400});
    RectTransform* handle = MakeRect("Handle", track, {0, 0}, {1, 1}, {}, {0, 0});
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // the top shows
    // The bar's size is the visible share of the list, 400 / 1000. At value 1 the handle fills the
    // top 0.4 of the track, so it starts at 0.6.
    EXPECT_NEAR(bar->size(), 0.4f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().y, 0.6f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.25f);
    // A quarter of the way up from the end: (1 - 0.25) * 600 = 450.
    EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3f);
    // The bar is checked after a frame, whereas setting the bar's value below moves the content
    // without one.
    Step();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);

    bar->SetValue(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);

    // Content shorter than the view has nowhere to go.
    content->SetSizeDelta({0, 100});
    StepSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
}

TEST(ScrollbarTest, ValuesClampAndSnapToSteps) {
    Scrollbar bar;
    bar.SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    bar.SetNumberOfSteps(5);
    bar.SetValue(0.3f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.25 is the nearest to 0.3.
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    bar.SetSize(-1);
    EXPECT_FLOAT_EQ(bar.size(), 0);
}

}  // namespace
