/*
 * Checks the arithmetic behind scroll lists and then the components that use it. Table tests call
 * static functions of ScrollRectAdjust with plain numbers; ScrollAdjustTest puts the component on
 * a real view, moves the content by hand and steps frames to watch requests, scrollbar fading and
 * content lengths. ScrollbarAdjustTest builds a bar whose visible handle is a clone: while drag is
 * false the clone follows the bar's value, and while it is true the value follows the clone, in
 * both cases during a Step.
 */
#include "ui/scroll_rect_adjust.h"

#include <gtest/gtest.h>

#include <vector>

#include "../engine/ui/ui_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/scrollbar_adjust.h"

// A layout that places its children itself: neither a grid nor a row or column.
class FreeLayout : public engine::LayoutGroup {
    ENGINE_COMPONENT(FreeLayout)
public:
    // Both overrides stay empty: the class exists to be a LayoutGroup of no supported kind, which
    // ContentLengthErrorsGiveNothing passes in to get an error.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
};
ENGINE_REGISTER_COMPONENT(FreeLayout, "ScrollAdjustersTest.FreeLayout", engine::LayoutGroup)

namespace {
using namespace engine;
using Axis = RectTransform::Axis;

// The range runs between the anchored positions at which the content lines up with one end of the
// view and with the other, and freeMove is the distance between them. 1000 units in a view of 500
// hung from the top move from 0 to 500. Content of 200 in the same view has one position, -150,
// which leaves 150 above and 150 below it.
TEST(ScrollRangeTest, RangesFromSizesAnchorsAndPivot) {
    struct Case {
        const char* what;
        float view, content, anchorMin, anchorMax, pivot;
        Vector2 range;
        float freeMove;
    };
    const std::vector<Case> cases = {
        {"vertical, hung from the top", 500, 1000, 1, 1, 1, {0, 500}, 500},
        {"horizontal, from the left", 300, 800, 0, 0, 0, {-500, 0}, 500},
        {"smaller than the view: the one centring place", 500, 200, 1, 1, 1, {-150, -150}, 0},
        {"centred both ways", 400, 1000, 0.5f, 0.5f, 0.5f, {-300, 300}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 range;
        float freeMove = -1, anchor = 0, pivot = 0;
        ScrollRectAdjust::GetPositionRange(range, freeMove, anchor, pivot, c.view, c.content, c.anchorMin, c.anchorMax, c.pivot);
        ui_testing::ExpectVec(range, c.range);
        EXPECT_FLOAT_EQ(freeMove, c.freeMove);
        // The middle of the range centres the content.
        EXPECT_FLOAT_EQ(anchor + pivot, (range.x + range.y) / 2);
    }
}

TEST(ScrollRangeTest, PulledPastAnEndByMoreThanTheOffset) {
    struct Case {
        float position;
        // Picks the end to test: true takes the minimum less the slack, -500 - 10 = -510, and
        // false the maximum plus the slack, 0 + 10 = 10. So -511 is past the first end but not the
        // second.
        bool checkMin;
        bool past;
    };
    // A 300-wide list of 800 from the left, range (-500, 0), and 10 units of slack.
    for (const Case& c : std::vector<Case>{{-511, true, true}, {-509, true, false}, {11, false, true}, {-511, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.position << (c.checkMin ? " below" : " above"));
        Vector2 range;
        float freeMove = 0, anchor = 0, pivot = 0;
        EXPECT_EQ(ScrollRectAdjust::CheckAnchorPositionRange(range, freeMove, anchor, pivot, c.position, 10, c.checkMin, 300, 800, 0, 0, 0),
                  c.past);
    }
}

TEST(ScrollLayoutTest, NormalizedPositionsOfElements) {
    struct Case {
        int index, total, perLine;
        float expected;
    };
    const std::vector<Case> cases = {
        {0, 10, 2, 0},    // line 1 of 5, in the first half: one line earlier
        {9, 10, 2, 1},    // the last line
        {2, 10, 2, 0.4f}, // line 2 is not below 5 / 2
        {4, 10, 2, 0.6f},
        {0, 1, 1, 1},     // a single line is the whole range
        {0, 0, 2, 0},     // no lines at all
        {3, 10, 0, 0},    // no cells a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.total << " by " << c.perLine);
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(c.index, c.total, c.perLine), c.expected);
    }
}

TEST(ScrollLayoutTest, CellsPerLineNeverDivideByZero) {
    // Four cells take 4 * 100 + 3 * 10 + 20 = 450 of the 500; a fifth would need 560.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 100, 10, 20), 4);
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 0, 0, 0), 0);
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 10, -10, 0), 0);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(3, 100, 10, 20), 340);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetVectorAxisValue(Axis::Vertical, {1, 2}), 2);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetVectorAxisValue(Axis::Horizontal, {1, 2}), 1);
}

class ScrollAdjustTest : public ui_testing::UiFixture {
protected:
    // A 300x500 view over a list hung from its top, scrolling vertically.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        view = MakeBox("View", canvas->transform(), {}, {300, 500});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Stretched across the view and pivoted at its top edge, so the anchored y is the distance
        // scrolled: 0 shows the start of the list, 500 its end.
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Without inertia and with unrestricted movement the content stays where a test puts it,
        // even past an end; an elastic list would pull it back.
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    }
    ScrollRectAdjust* Adjust() {
        auto* adjust = view->gameObject()->AddComponent<ScrollRectAdjust>();
        adjust->GetItems();
        adjust->requestMoreContensEvent.AddListener([this] { ++requests; });
        return adjust;
    }
    Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int requests = 0;
};

// Distance and time must both be enough: 11 past for 0.6 s asks, while 9 past, or 0.4 s, does not.
// A pull held for 3 s still makes a single request, and the content has to come back into range
// before another.
TEST_F(ScrollAdjustTest, APullPastTheFarEndHeldLongEnoughAsksOnceForMore) {
    struct Case {
        float pastEnd, seconds;
        int asks;
    };
    const std::vector<Case> cases = {{11, 0.6f, 1}, {9, 0.6f, 0}, {11, 0.4f, 0}, {11, 3, 1}};
    ScrollRectAdjust* adjust = Adjust();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pastEnd << " past for " << c.seconds << " s");
        requests = 0;
        content->SetAnchoredPosition({0, 500 + c.pastEnd});
        StepSeconds(c.seconds);
        EXPECT_EQ(requests, c.asks);
        // The middle of the range (0, 500); one frame there clears both flags, so the next case
        // starts afresh.
        content->SetAnchoredPosition({0, 250});  // let go
        Step();
        EXPECT_FALSE(adjust->inOutRangeState);
        EXPECT_FALSE(adjust->hasSendEvent);
    }
    ui_testing::ExpectVec(adjust->contentVerticalPositionRange, {0, 500});
    EXPECT_FLOAT_EQ(adjust->contentSizeOffset.y, 500);
    // Pulled past the near end is no call for more; frozen game time does not stop the count.
    Time::SetTimeScale(0);
    requests = 0;
    content->SetAnchoredPosition({0, -50});
    StepSeconds(1);
    EXPECT_EQ(requests, 0);
    content->SetAnchoredPosition({0, 520});
    StepSeconds(1);
    EXPECT_EQ(requests, 1);
}

TEST_F(ScrollAdjustTest, TheScrollbarStaysFourSecondsThenFadesOverTheFifth) {
    ScrollRectAdjust* adjust = Adjust();
    auto* group = MakeBox("Bar", canvas->transform(), {200, 0}, {20, 500})->gameObject()->AddComponent<CanvasGroup>();
    adjust->autoHideScrollbarCanvasGroup = Handle<CanvasGroup>(group);
    // The countdown has to run on unscaled time, or the bar would never fade here.
    Time::SetTimeScale(0);
    struct Point {
        double at;
        float alpha;
    };
    // Alpha is the time left over the fade time, at most 1: of 5 s in all, 4.5 s leave 0.5 and 4.9
    // s leave 0.1.
    const std::vector<Point> timeline = {{1, 1}, {3.9, 1}, {4.5, 0.5f}, {4.9, 0.1f}, {5.2, 0}, {8, 0}};
    adjust->ResetAutoHideTimeLeft();
    double now = 0;
    for (const Point& p : timeline) {
        SCOPED_TRACE(testing::Message() << "at " << p.at << " s");
        // The times are absolute, so the step is the difference. One frame of 0.05 s changes alpha
        // by 0.05 during the fade, more than the tolerance of 0.03, so being a frame late fails.
        StepSeconds(p.at - now, 0.05);
        now = p.at;
        EXPECT_NEAR(group->alpha(), p.alpha, 0.03f);
    }
    // Bound in the scene to the view's moves, scrolling shows the bar again.
    SceneCall reset;
    reset.object = Handle<GameObject>(view->gameObject());
    // Component and method are given as strings, so a rename of either has to be repeated here.
    reset.component = "ScrollRectAdjust";
    reset.method = "ResetAutoHideTimeLeft";
    scroll->onValueChangedCalls.calls.push_back(reset);
    content->SetAnchoredPosition({0, 100});
    Step(2);  // the move is seen after this frame's update, the bar shown in the next
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // No fade time: gone as soon as the interval is spent.
    adjust->autoHideFadeTime = 0;
    StepSeconds(5.1, 0.05);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// A length is the padding, the elements and the spacings between them: 4 rows give 20 + 4 * 50 + 3
// * 5 = 235. The result is also written to the content's rect.
TEST_F(ScrollAdjustTest, ContentLengthsForListsAndGrids) {
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({10, 10, 10, 10});
    list->SetSpacing(5);
    auto* preset = MakeBox("Row", nullptr, {}, {300, 50})->gameObject()->AddComponent<LayoutElement>();
    preset->SetMinHeight(50);
    preset->SetMinWidth(300);
    struct Case {
        int elements;
        // Null sets no lower bound; otherwise the length is raised to this rect's.
        const RectTransform* limit;
        float length;
    };
    const std::vector<Case> cases = {
        {4, nullptr, 20 + 15 + 200},
        {0, nullptr, 20 - 5},  // no elements: the padding less one spacing
        {4, view, 500},        // at least the view
        {20, view, 20 + 95 + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elements << " rows");
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(c.elements, list, preset, Axis::Vertical, content, 0, c.limit), c.length);
        EXPECT_FLOAT_EQ(content->rect().height, c.length);
    }
    // This overload takes the axis, the content and the view from the scroll rect and adds the
    // extra 30: 20 + 30 + 15 + 200 = 265 is raised to the view's 500.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, list, preset, scroll, 30), 500);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, list, preset, scroll, 30), 20 + 30 + 45 + 500);

    // A grid 500 wide, cells 100 x 100 with spacing 10: 4 a line, 3 lines for 9 cells.
    auto* gridRect = MakeBox("Grid", canvas->transform(), {}, {500, 100});
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetSpacing({10, 10});
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(9, {100, 100}, grid, Axis::Vertical, 0), 320);
    ui_testing::ExpectVec(grid->cellSize(), {100, 100});
    // A grid carries its own cell size, so the preset may be null; the null content and limit
    // leave nothing to resize or to reach.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(9, grid, nullptr, Axis::Vertical, nullptr, 0, nullptr), 320);
    // Cells wider than the grid still fill one a line.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(3, {600, 100}, grid, Axis::Vertical, 0), 320);
}

// A call that cannot work out a length logs an error and returns 0 without resizing the content.
TEST_F(ScrollAdjustTest, ContentLengthErrorsGiveNothing) {
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto* preset = MakeBox("Row", nullptr, {}, {300, 50})->gameObject()->AddComponent<LayoutElement>();
    LogCapture log;
    Log::SetEchoToStderr(false);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, nullptr, preset, Axis::Vertical, content, 0, nullptr), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "target layoutGroup is null.  "));
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, list, nullptr, Axis::Vertical, content, 0, nullptr), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "target layoutElementPreset is null.  "));
    EXPECT_FLOAT_EQ(content->rect().height, 1000) << "left as it was";
    auto* free = MakeBox("Free", nullptr, {}, {10, 10})->gameObject()->AddComponent<FreeLayout>();
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, free, preset, Axis::Vertical, content, 0, view), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Free: a content length needs a grid, horizontal or vertical layout group"));
    scroll->SetHorizontal(true);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, list, preset, scroll, 0), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "View-> Unknow scroll Direction "));
    scroll->SetHorizontal(false);
    scroll->SetVertical(false);
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), Axis::Vertical);
    // Five calls above, five errors: a missing or doubled report shows up here.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

class ScrollbarAdjustTest : public ui_testing::UiFixture {
protected:
    // Called by the tests rather than from SetUp, because direction and size differ between them.
    // The bar is complete before the adjuster is reset, and the closing Step gives the adjuster a
    // frame before its clone and area are read.
    void Build(Scrollbar::Direction direction, float size) {
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        events->SetEnabled(false);  // fed by hand below, not by the idle mouse
        Canvas* canvas = MakeCanvas();
        const bool vertical = direction == Scrollbar::Direction::BottomToTop || direction == Scrollbar::Direction::TopToBottom;
        barRect = MakeBox("Bar", canvas->transform(), {}, vertical ? Vector2{20, 400} : Vector2{400, 20});
        RectTransform* area = MakeRect("Sliding Area", barRect, {0, 0}, {1, 1}, {}, {0, 0});
        RectTransform* handleRect = MakeRect("Handle", area, {0, 0}, {1, 1}, {}, {0, 0});
        handleRect->gameObject()->AddComponent<Image>();
        bar = barRect->gameObject()->AddComponent<Scrollbar>();
        bar->SetHandleRect(handleRect);
        bar->SetDirection(direction);
        bar->SetSize(size);
        adjust = barRect->gameObject()->AddComponent<ScrollbarAdjust>();
        adjust->Reset();
        // Three times the bar's thickness of 20, which makes the press area 60 across.
        adjust->expandScrollBarAreaValue = 3;
        Step();
    }
    EventSystem* events = nullptr;
    RectTransform* barRect = nullptr;
    Scrollbar* bar = nullptr;
    ScrollbarAdjust* adjust = nullptr;
};

TEST_F(ScrollbarAdjustTest, TheVisibleHandleAndTheValueFollowEachOtherInEveryDirection) {
    struct Case {
        Scrollbar::Direction direction;
        Vector2 handleAtQuarter;  // value 0.25 with size 0.2 on a 400 bar: 0.2 of the bar from the centre
        Vector2 heldAt;
        float valueHeld;
    };
    using D = Scrollbar::Direction;
    // The handle is 0.2 * 400 = 80 long, which leaves 320 to travel. Value 0.25 lies (0.25 - 0.5)
    // * 320 = -80 from the centre, and 120 reads back as 120 / 320 + 0.5 = 0.875. TopToBottom and
    // RightToLeft flip the sign, giving 80 and 0.125.
    const std::vector<Case> cases = {
        {D::BottomToTop, {0, -80}, {0, 120}, 0.875f},
        {D::TopToBottom, {0, 80}, {0, 120}, 0.125f},
        {D::LeftToRight, {-80, 0}, {120, 0}, 0.875f},
        {D::RightToLeft, {80, 0}, {120, 0}, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction));
        RestartWithTimeline(R"({"events": []})");
        Build(c.direction, 0.2f);
        ASSERT_TRUE(adjust->targetCloneHandle);
        ASSERT_TRUE(adjust->expandArea);
        EXPECT_EQ(adjust->expandArea->gameObject()->name(), "ExpandScrollArea");
        EXPECT_FALSE(adjust->handle->GetComponent<Image>()->enabled()) << "the scrollbar's own handle is hidden";
        EXPECT_EQ(bar->targetGraphic(), adjust->targetCloneHandle->GetComponent<Graphic>());
        const bool vertical = c.direction == D::BottomToTop || c.direction == D::TopToBottom;
        ui_testing::ExpectVec(adjust->expandArea->rect().size(), vertical ? Vector2{60, 400} : Vector2{400, 60});
        ui_testing::ExpectVec(adjust->targetCloneHandle->rect().size(), vertical ? Vector2{20, 80} : Vector2{80, 20});

        bar->SetValue(0.25f);
        Step();
        ui_testing::ExpectVec(adjust->targetCloneHandle->anchoredPosition(), c.handleAtQuarter);
        // Turns the flow round; the clone still stands where 0.25 put it, so the first frame has
        // to read 0.25 back.
        adjust->drag = true;
        Step();
        EXPECT_NEAR(bar->value(), 0.25f, 1e-5f) << "the round trip keeps the value";
        adjust->targetCloneHandle->SetAnchoredPosition(c.heldAt);
        Step();
        EXPECT_NEAR(bar->value(), c.valueHeld, 1e-5f);
        // Dragged past the end, the handle stops at the end of its room.
        adjust->targetCloneHandle->SetAnchoredPosition(c.heldAt * 10);
        // Half of the 320 of travel is 160, so 1200 is cut to 160.
        adjust->ClampHandle();
        ui_testing::ExpectVec(adjust->targetCloneHandle->anchoredPosition(), c.heldAt * (160.0f / 120.0f));
    }
}

TEST_F(ScrollbarAdjustTest, PressingTheWideAreaMovesTheValueUntilRelease) {
    Build(Scrollbar::Direction::BottomToTop, 0.2f);
    // A list beside the bar, scrolled by it: 2000 high in a 400-high view.
    RectTransform* view = MakeBox("View", barRect->parent(), {-300, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(bar);
    Step();
    // Beside the thin bar, inside the area three times as wide.
    events->Process({640 + 25, 360 + 100}, true, false, true);
    EXPECT_TRUE(adjust->drag);
    Step();
    const float held = bar->value();
    // 100 above the centre on 320 units of travel: 100 / 320 + 0.5 = 0.8125.
    EXPECT_NEAR(held, 100.0f / 400 / 0.8f + 0.5f, 1e-4f);
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), held, 1e-3f) << "the list follows the bar";
    events->Process({640 + 25, 360 + 100}, false, true, false);
    EXPECT_FALSE(adjust->drag);
    bar->SetValue(0);
    Step();
    EXPECT_NEAR(adjust->targetCloneHandle->anchoredPosition().y, -160, 1e-3f);
}

// A handle of size 1 fills the bar, so the travel is 0 and a position cannot be divided by it. The
// value then stays as it is and the handle goes back to the centre, also across the bar.
TEST_F(ScrollbarAdjustTest, ABarWithNoRoomKeepsItsValueAndCentresTheHandle) {
    Build(Scrollbar::Direction::BottomToTop, 1);
    bar->SetValue(0.3f);
    adjust->drag = true;
    adjust->targetCloneHandle->SetAnchoredPosition({5, 90});
    adjust->ClampHandle();
    ui_testing::ExpectVec(adjust->targetCloneHandle->anchoredPosition(), {0, 0});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);
    EXPECT_FLOAT_EQ(adjust->OffsetValue(10, 0), 0.3f);
    // Its parts gone, the adjuster switches itself off.
    Destroy(adjust->targetCloneHandle->gameObject());
    // Two frames, so that the destruction has taken effect before the adjuster's update looks for
    // the clone.
    Step(2);
    EXPECT_FALSE(adjust->enabled());
}

}  // namespace
