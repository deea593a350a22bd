/*
 * Checks the row of page dots and the window that slides it, with a bare page selector standing
 * behind them. The selector holds the page count and the current page, and MakeDots hooks the row
 * to its page event, so a page change refreshes the dots within the same call. The sliding window
 * is added on the strip's parent only by the tests that need it, and it finds the row through a
 * handle. Those tests call Step after each page change, because the strip is moved during a frame.
 */
#include "promotion/views/promot_scroll_list_page_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/ui/image.h"
#include "promotion/views/promot_scroll_list_page_point_area.h"

namespace {
using namespace engine;
using PromotSystem::PromotScrollListPagePoint;
using PromotSystem::PromotScrollListPagePointArea;
using PromotSystem::PromotScrollListPageSelect;
using Alignment = PromotScrollListPagePoint::Alignment;

// A page selector with no view of its own, its dots in a strip inside a window.
class PagePointsTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        pages = GameObject::Create("Pages")->AddComponent<PromotScrollListPageSelect>();
        pages->_scrollRect = Handle<ScrollRect>(GameObject::Create("View")->AddComponent<ScrollRect>());
        window = MakeBox("Window", canvas->transform(), {}, {100, 30});
        // The strip has no width and starts at x 0, so dot positions are distances from its own
        // origin and do not change when the window slides the strip.
        strip = MakeBox("Strip", window, {}, {0, 30});
        RectTransform* dotRect = MakeBox("Dot", strip, {}, {20, 20});
        dotTemplate = dotRect->gameObject()->AddComponent<Image>();
        // The two sprites differ in size, 24 against 12, so a dot's width shows both which sprite
        // it got and that it took the sprite's own size.
        on = Sprite::Create(nullptr, {0, 0, 24, 24});
        off = Sprite::Create(nullptr, {0, 0, 12, 12});
    }
    // The page count is set before the row is added, so the first Step builds that many dots. The
    // listener keeps a bare pointer to the row, so no page event may fire after the row is
    // destroyed.
    PromotScrollListPagePoint* MakeDots(int pageCount) {
        pages->SetMaxPageValue(pageCount);
        auto* dots = strip->gameObject()->AddComponent<PromotScrollListPagePoint>();
        dots->scrollPageSelect = Handle<PromotScrollListPageSelect>(pages);
        dots->pointPrefab = Handle<Image>(dotTemplate);
        dots->spriteOn = on;
        dots->spriteOff = off;
        pages->pageChangeEvent.AddListener([dots] { dots->FreshPointIndex(); });
        return dots;
    }
    // Returns the x of the active dots in list order. Emptied handles and hidden spare dots are
    // skipped, so the result can be shorter than pointList.
    static std::vector<float> Xs(const PromotScrollListPagePoint* dots) {
        std::vector<float> xs;
        for (const auto& dot : dots->pointList)
            if (dot && dot->gameObject()->activeSelf()) xs.push_back(dot->GetComponent<RectTransform>()->anchoredPosition().x);
        return xs;
    }
    Canvas* canvas = nullptr;
    PromotScrollListPageSelect* pages = nullptr;
    RectTransform* window = nullptr;
    RectTransform* strip = nullptr;
    Image* dotTemplate = nullptr;
    std::shared_ptr<Sprite> on, off;
};

TEST_F(PagePointsTest, DotsSitAroundTheOriginByTheNineAlignments) {
    PromotScrollListPagePoint* dots = MakeDots(5);
    Step();
    ASSERT_EQ(dots->pointList.size(), 5u);
    // Five dots 50 apart span 200, so the centred row runs from -100 to 100. Whole numbers like
    // these are exact in float, which is why the vectors can be compared for equality.
    EXPECT_EQ(Xs(dots), (std::vector<float>{-100, -50, 0, 50, 100}));
    EXPECT_FALSE(dotTemplate->gameObject()->activeSelf()) << "the template itself is put away";

    dots->pointOffset = {50, 10};  // the row runs 200 across and 40 up
    struct Case {
        Alignment alignment;
        Vector2 first;
    };
    // The name tells which edge of the row lies on the origin. UpperRight starts at {-200, -40},
    // and four steps of {50, 10} bring the last dot to {0, 0}; LowerLeft starts on the origin and
    // grows away from it.
    const std::vector<Case> cases = {
        {Alignment::UpperLeft, {0, -40}},     {Alignment::UpperCenter, {-100, -40}}, {Alignment::UpperRight, {-200, -40}},
        {Alignment::MiddleLeft, {0, -20}},    {Alignment::MiddleCenter, {-100, -20}}, {Alignment::MiddleRight, {-200, -20}},
        {Alignment::LowerLeft, {0, 0}},       {Alignment::LowerCenter, {-100, 0}},    {Alignment::LowerRight, {-200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << static_cast<int>(c.alignment));
        dots->positionAlignment = c.alignment;
        dots->FreshPositions();
        ui_testing::ExpectVec(dots->pointInitPosition, c.first);
        ui_testing::ExpectVec(dots->pointList[4]->GetComponent<RectTransform>()->anchoredPosition(), c.first + Vector2{200, 40});
    }
}

TEST_F(PagePointsTest, TheCurrentDotIsMarkedAndTheDotsFollowThePageCount) {
    PromotScrollListPagePoint* dots = MakeDots(5);
    dots->colorChangeState = true;
    dots->colorOn = {1, 0.8f, 0, 1};
    dots->colorOff = {1, 1, 1, 0.5f};
    Step();
    // No Step follows, so the marks checked below must come from the page event alone.
    pages->SetAndClampNowPageIndex(2);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "dot " << i);
        const Image* dot = dots->pointList[i].Get();
        EXPECT_EQ(dot->sprite(), i == 2 ? on : off);
        EXPECT_EQ(dot->color(), i == 2 ? dots->colorOn : dots->colorOff);
        EXPECT_FLOAT_EQ(dot->GetComponent<RectTransform>()->rect().width, i == 2 ? 24 : 12) << "native size";
    }
    // Fewer pages: the spare dots are kept, hidden; one page shows one dot.
    pages->SetMaxPageValue(3);
    // Page 2 is still valid with three pages, yet the row must shrink and centre itself again: two
    // gaps of 50 give -50 to 50.
    EXPECT_EQ(Xs(dots), (std::vector<float>{-50, 0, 50}));
    EXPECT_EQ(dots->pointList.size(), 5u);
    pages->SetMaxPageValue(1);
    EXPECT_EQ(Xs(dots), (std::vector<float>{0}));
    // A destroyed dot is made again.
    pages->SetMaxPageValue(4);
    // The handle in slot 1 becomes empty at once. The refresh must fill that same slot, since Xs
    // reads in list order and expects -25 second.
    DestroyImmediate(dots->pointList[1]->gameObject());
    dots->FreshPointIndex();
    EXPECT_EQ(Xs(dots), (std::vector<float>{-75, -25, 25, 75}));
}

TEST_F(PagePointsTest, TheDotWindowSlidesInWholeStepsToKeepTheCurrentDotInView) {
    PromotScrollListPagePoint* dots = MakeDots(20);
    dots->pointOffset = {40, 0};
    auto* area = window->gameObject()->AddComponent<PromotScrollListPagePointArea>();
    area->pagePoint = Handle<PromotScrollListPagePoint>(dots);
    RectTransform* minArrow = MakeBox("MinArrow", window, {-120, 0}, {10, 10});
    RectTransform* maxArrow = MakeBox("MaxArrow", window, {120, 0}, {10, 10});
    area->minArrowFlag = Handle<GameObject>(minArrow->gameObject());
    area->maxArrowFlag = Handle<GameObject>(maxArrow->gameObject());
    Step();
    // The window was made 100 wide and is resized to hold six steps of 40.
    EXPECT_FLOAT_EQ(window->rect().width, 240);
    // Twenty dots 40 apart lie from -380 to 380. With the strip at 280 the first dot is at -100
    // and the sixth at 100, so the strip can travel (20 - 6) * 40 / 2 = 280 either way.
    EXPECT_FLOAT_EQ(area->maxOffset, 280);

    struct Stop {
        int page;
        float strip;
    };
    // Pages in order; the strip moves only when the page passes an edge of the window.
    const std::vector<Stop> stops = {{0, 280}, {5, 280}, {6, 240}, {9, 120}, {19, -280}, {15, -280}, {14, -280}, {13, -240}, {0, 280}};
    // Each stop depends on the one before. Coming from page 19 the strip stays at -280 for page
    // 15, whose dot is then at 220 - 280 = -60, inside the window. Page 13 would be at -140, so
    // the strip moves one step to -240.
    for (const Stop& s : stops) {
        SCOPED_TRACE(testing::Message() << "page " << s.page);
        pages->SetAndClampNowPageIndex(s.page, true);
        Step();
        EXPECT_FLOAT_EQ(strip->anchoredPosition().x, s.strip);
    }
    // At the start: the first six dots show, the rest are hidden beyond the high marker.
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(dots->pointList[i]->enabled(), i < 6) << "dot " << i;
    EXPECT_FALSE(minArrow->gameObject()->activeSelf());
    EXPECT_TRUE(maxArrow->gameObject()->activeSelf());
    pages->SetAndClampNowPageIndex(10, true);
    Step();
    EXPECT_TRUE(minArrow->gameObject()->activeSelf());
    EXPECT_TRUE(maxArrow->gameObject()->activeSelf());
    // Coming from page 0, dot 10 at x 20 is brought to the right edge at 100, so the strip stands
    // at 80. The left edge at -100 then holds the dot at -180, which is number 5.
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(dots->pointList[i]->enabled(), i >= 5 && i <= 10) << "dot " << i;
}

TEST_F(PagePointsTest, ADotStepOfZeroOrFewPagesLeaveTheStripInPlace) {
    PromotScrollListPagePoint* dots = MakeDots(20);
    dots->pointOffset = {0, 0};
    auto* area = window->gameObject()->AddComponent<PromotScrollListPagePointArea>();
    area->pagePoint = Handle<PromotScrollListPagePoint>(dots);
    strip->SetAnchoredPosition({37, 0});
    Step();
    pages->SetAndClampNowPageIndex(12, true);
    Step();
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 37);
    // With a step of 0, a division by the step could give NaN, which would then spread into the
    // strip's position.
    EXPECT_FALSE(std::isnan(area->localOffset));
    // Fewer pages than the window shows: nothing to slide.
    dots->pointOffset = {40, 0};
    // The step was changed after the window had set itself up, so its range has to be worked out
    // again.
    area->InitPointRange();
    pages->SetMaxPageValue(4);
    Step();
    // Four pages less the six dots the window holds gives -2. A count below zero means there is
    // nothing to slide, and the strip keeps its 37.
    EXPECT_EQ(area->countOffset, -2);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 37);
}

}  // namespace
