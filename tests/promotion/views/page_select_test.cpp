/*
 * Drives a paged scroll view through drags, flicks, direct page changes and wrong settings, then
 * checks the page it settles on and where the content comes to rest. Page n rests at n times
 * pageOffset, which is 100 unless a test changes it, so here positive x leads to later pages. The
 * tests tell the selector about a drag through OnDrag and OnEndDrag and move the content
 * themselves; only the last test sends pointer input through the event system. Time passes only in
 * Step, so a glide must be stepped through before its end position is read.
 */
#include "promotion/views/promot_scroll_list_page_select.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace {
using namespace engine;
using PromotSystem::PromotScrollListPageSelect;

// A 100-wide horizontal view with five pages 100 apart; the content starts at x = 0.
class PageSelectTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    // Called again after a restart, since the old scene's pointers must not be used any more. It
    // does not reset pageEvents.
    void Build() {
        canvas = MakeCanvas();
        view = MakeBox("Carousel", canvas->transform(), {}, {100, 100});
        // The image gives the pointer something to hit, which the swipe through the event system
        // needs.
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view, {0, 0.5f}, {0, 0.5f}, {0, 0}, {500, 100}, {0, 0.5f});
        scroll->SetContent(content);
        // One-way scrolling, no inertia and free movement are set before the first Step, because
        // the selector checks them at start-up and logs an error for a view that breaks these
        // rules. Free movement also lets the content rest at the positive x used here.
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        pages = view->gameObject()->AddComponent<PromotScrollListPageSelect>();
        pages->_scrollRect = Handle<ScrollRect>(scroll);
        pages->pageChangeEvent.AddListener([this] { ++pageEvents; });
        Step();
    }
    float x() const { return content->anchoredPosition().x; }
    // A drag of 'distance' units over 'seconds', then released.
    void Flick(float distance, double seconds) {
        PointerEventData e;
        e.dragging = true;
        pages->OnDrag(e);
        const double dt = 1.0 / 60.0;
        // Adding 0.5 rounds to the nearest frame, so 0.2 s gives 12 frames even if the division
        // falls just below 12.
        const int frames = static_cast<int>(seconds / dt + 0.5);
        const float start = x();
        for (int i = 1; i <= frames; ++i) {
            // Each position is worked out from the start and not added up, so the last frame lands
            // on the full distance.
            content->SetAnchoredPosition({start + distance * static_cast<float>(i) / static_cast<float>(frames), 0});
            Step(1, dt);
        }
        pages->OnEndDrag(e);
    }
    Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    PromotScrollListPageSelect* pages = nullptr;
    int pageEvents = 0;
};

TEST_F(PageSelectTest, AShortQuickFlickTurnsOnePageAndEverythingElseSnapsBack) {
    struct Case {
        const char* what;
        int startPage;
        float distance;
        double seconds;
        int page;
    };
    const std::vector<Case> cases = {
        {"+40 in 0.2 s", 0, 40, 0.2, 1},
        {"-40 in 0.2 s at the first page", 0, -40, 0.2, 0},
        {"-40 in 0.2 s from page 2", 2, -40, 0.2, 1},
        {"+25 is too short", 0, 25, 0.2, 0},
        {"+40 over 0.3 s is too slow", 0, 40, 0.3, 0},
    };
    // The flick rule overrides rounding: from page 2, -40 leaves the content at 160, which is
    // nearest to page 2, yet the page becomes 1. The cases place the limits between 25 and 40
    // units and between 0.2 and 0.3 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages->SetAndClampNowPageIndex(c.startPage, true);
        Step();
        PointerEventData e;
        Flick(c.distance, c.seconds);
        // Counted after the release, so the check below shows that the glide to the page raises no
        // further event.
        const int before = pageEvents;
        EXPECT_EQ(pages->nowPage(), c.page);
        StepSeconds(1.5);
        EXPECT_NEAR(x(), 100.0f * static_cast<float>(c.page), 0.01f) << "settled on the page";
        EXPECT_FALSE(pages->inSnapingPosition());
        EXPECT_EQ(pageEvents, before);
    }
    // A flick at the first page still says the page was set.
    pages->SetAndClampNowPageIndex(0, true);
    PointerEventData e;
    e.dragging = true;
    pages->OnDrag(e);
    content->SetAnchoredPosition({-40, 0});
    // Cleared just before the release, so the single event belongs to OnEndDrag. The flick asks
    // for the page before 0 and is held at 0, but listeners are still told.
    pageEvents = 0;
    pages->OnEndDrag(e);
    EXPECT_EQ(pageEvents, 1);
}

TEST_F(PageSelectTest, ASlowDragTurnsTheNearestWholePagesWhileItLasts) {
    struct Case {
        float pagesDragged;
        int page;
    };
    // The distance is rounded to whole pages and then clamped: 140 gives page 1, 160 gives page 2,
    // and 900 stops at the last page, 4.
    for (const Case& c : std::vector<Case>{{1.4f, 1}, {1.6f, 2}, {-0.4f, 0}, {9, 4}}) {
        SCOPED_TRACE(testing::Message() << c.pagesDragged << " pages");
        pages->SetAndClampNowPageIndex(0, true);
        Step();
        PointerEventData e;
        e.dragging = true;
        pages->OnDrag(e);
        content->SetAnchoredPosition({100 * c.pagesDragged, 0});
        // The content is held still for thirty frames, so the release is not taken for a flick.
        Step(30);
        EXPECT_EQ(pages->nowPage(), c.page) << "during the drag";
        // The page number changes during the drag, but the snap has to wait for the release or it
        // would pull the content away from the finger.
        EXPECT_NEAR(x(), 100 * c.pagesDragged, 1e-3f) << "the content stays under the finger";
        pages->OnEndDrag(e);
        StepSeconds(1.5);
        EXPECT_NEAR(x(), 100.0f * static_cast<float>(c.page), 0.01f);
    }
}

TEST_F(PageSelectTest, SnapsGlideOnRealTimeDampedOrAtAConstantSpeed) {
    // At a time scale of 0 game time stands still, so a glide that used it would never arrive.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
        RestartWithTimeline(R"({"events": []})");
        Build();
        Time::SetTimeScale(timeScale);
        // Constant speed: 300 units in 0.5 s, so 600 a second.
        pages->pageOffset = -300;
        pages->forceLinerMoveTime = 0.5f;
        pages->SetAndClampNowPageIndex(1);
        StepSeconds(0.25);
        EXPECT_NEAR(x(), -150, 1);
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(x(), -300);
        // Damped: most of the way in one smooth time, there without overshoot soon after.
        pages->forceLinerMoveTime = -1;
        pages->SetAndClampNowPageIndex(3);
        float farthest = 0;
        for (int i = 0; i < 90; ++i) {
            Step();
            // The content travels from -300 towards -900, so the smallest x is the farthest point
            // and anything below -900 would be an overshoot.
            farthest = std::min(farthest, x());
        }
        EXPECT_FLOAT_EQ(x(), -900);
        EXPECT_GE(farthest, -900.0f);
        EXPECT_FALSE(pages->inSnapingPosition());
    }
}

TEST_F(PageSelectTest, PageCountsAndClamping) {
    pages->SetAndClampNowPageIndex(4);
    // The selector is on page 4, which three pages do not have, so it falls back to the last
    // index, 2.
    pages->SetMaxPageValue(3);
    EXPECT_EQ(pages->nowPage(), 2) << "the page follows a shrinking count";
    pages->SetMaxPageValue(0);
    // The count never drops below one page.
    EXPECT_EQ(pages->maxPage(), 1);
    // Seven elements at three a page need three pages, the last one partly filled. The later calls
    // leave the second argument out and keep three a page, so 9 still fits three pages and 10
    // needs a fourth.
    pages->SetMaxPage(7, 3);
    EXPECT_EQ(pages->maxPage(), 3);
    pages->SetMaxPage(9);
    EXPECT_EQ(pages->maxPage(), 3);
    pages->SetMaxPage(10);
    EXPECT_EQ(pages->maxPage(), 4);
    EXPECT_EQ(pages->GetElementPageIndex(7), 2);
    // Halves round to the even page.
    pages->pageOffset = 100;
    // 250 is 2.5 pages and gives 2, while 350 is 3.5 and gives 4. The result is not clamped: with
    // four pages the last index is 3, yet 4 and -2 come back.
    EXPECT_EQ(pages->GetPageOffset(250), 2);
    EXPECT_EQ(pages->GetPageOffset(350), 4);
    EXPECT_EQ(pages->GetPageOffset(-150), -2);
    // The value is measured from page 0.
    pages->SetNowValue(120);
    EXPECT_FLOAT_EQ(x(), 120);
    EXPECT_FLOAT_EQ(pages->nowValue(), 120);
}

TEST_F(PageSelectTest, BadSettingsAreLoggedAndCorrected) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // Games per page of 0: one a page.
    pages->SetMaxPage(7, 0);
    EXPECT_EQ(pages->pageElementCount, 1);
    EXPECT_EQ(pages->maxPage(), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "counting one a page"));
    // A page distance of 0 turns no page in drags or flicks, and says so once.
    pages->pageOffset = 0;
    pages->SetAndClampNowPageIndex(2, true);
    // The first call is a slow drag of 30 frames and the second a quick flick of 6, so both ways
    // of turning a page meet the zero distance.
    Flick(400, 0.5);
    EXPECT_EQ(pages->nowPage(), 2);
    Flick(40, 0.1);
    EXPECT_EQ(pages->nowPage(), 2);
    int said = 0;
    // The comparison adds 1 for each matching line, so a repeated message would be counted.
    for (const LogLine& line : log.Lines()) said += line.text.find("page distance is 0") != std::string::npos;
    EXPECT_EQ(said, 1);
    // Inertia and elastic movement are switched off on a paged view.
    RestartWithTimeline(R"({"events": []})");
    LogCapture second;
    canvas = MakeCanvas();
    view = MakeBox("Elastic", canvas->transform(), {}, {100, 100});
    // The scroll view keeps its own defaults here. Inertia and movement type are corrected by the
    // first Step, while for the scrolling direction only the logged error is checked.
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(MakeBox("Content", view, {}, {500, 100}));
    pages = view->gameObject()->AddComponent<PromotScrollListPageSelect>();
    pages->_scrollRect = Handle<ScrollRect>(scroll);
    Step();
    EXPECT_FALSE(scroll->inertia());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Unrestricted);
    EXPECT_TRUE(second.Contains(LogLevel::Error, "Elastic: a paged scroll view must have inertia off"));
    EXPECT_TRUE(second.Contains(LogLevel::Error, "Elastic -> a paged view must scroll one way"));
}

// The real pointer path: a quick swipe over the view turns the page.
TEST_F(PageSelectTest, ASwipeThroughTheEventSystemTurnsThePage) {
    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // With the component disabled, the calls to Process below are meant to be the only pointer
    // input. Their three flags read as pressed this frame, released this frame and held.
    events->SetEnabled(false);
    pages->pageOffset = -100;  // content moves left to show the next page
    events->Process({660, 360}, true, false, true);
    events->Process({640, 360}, false, false, true);
    Step();
    events->Process({600, 360}, false, false, true);
    Step();
    events->Process({580, 360}, false, true, false);
    EXPECT_EQ(pages->nowPage(), 1);
    StepSeconds(1.5);
    EXPECT_NEAR(x(), -100, 0.01f);
}

}  // namespace
