#include "promotion/views/empty_touch_auto_action_deal.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"

namespace {
using namespace engine;
using PromotSystem::EmptyTouchAutoActionDeal;
using PromotSystem::PromotScrollListPageSelect;
using LoopType = EmptyTouchAutoActionDeal::LoopType;

class IdleAutoStepTest : public ui_testing::UiFixture {
protected:
    // A five-page carousel with the auto-step beside it; every step's page is recorded.
    void BuildPaged() {
        Canvas* canvas = MakeCanvas();
        RectTransform* view = MakeBox("Carousel", canvas->transform(), {}, {100, 100});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(MakeRect("Content", view, {0, 0.5f}, {0, 0.5f}, {}, {500, 100}, {0, 0.5f}));
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        pages = view->gameObject()->AddComponent<PromotScrollListPageSelect>();
        pages->_scrollRect = Handle<ScrollRect>(scroll);
        auto_ = view->gameObject()->AddComponent<EmptyTouchAutoActionDeal>();
        auto_->CheckPageSelectOrScrollItemInfo();
        auto_->addtionActionAfterAutoAction.AddListener([this] {
            visited.push_back(pages->nowPage());
            steppedAt.push_back(Time::realtimeSinceStartup());
        });
    }
    // A 300-wide view over 800 units of content from the left: its range is (-500, 0).
    void BuildPlain() {
        Canvas* canvas = MakeCanvas();
        RectTransform* view = MakeBox("List", canvas->transform(), {}, {300, 100});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view, {0, 0.5f}, {0, 0.5f}, {}, {800, 100}, {0, 0.5f});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        auto_ = view->gameObject()->AddComponent<EmptyTouchAutoActionDeal>();
        auto_->scrollRect = Handle<ScrollRect>(scroll);
    }
    PromotScrollListPageSelect* pages = nullptr;
    EmptyTouchAutoActionDeal* auto_ = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> visited;
    std::vector<double> steppedAt;
};

TEST_F(IdleAutoStepTest, PagesAreVisitedInOrderThenRestartedOrTurnedRound) {
    struct Case {
        LoopType loop;
        std::vector<int> pages;
    };
    const std::vector<Case> cases = {
        {LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 0}},
        {LoopType::Yoyo, {1, 2, 3, 2, 1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop == LoopType::Restart ? "restart" : "yoyo");
        RestartWithTimeline(R"({"events": []})");
        visited.clear();
        steppedAt.clear();
        BuildPaged();
        auto_->moveLoopType = c.loop;
        auto_->maxPageOffset = 1;  // of five pages, the last one used is page 3
        Time::SetTimeScale(0);     // frozen game time does not stop it
        Step();
        EXPECT_EQ(pages->nowPage(), 0);
        StepSeconds(2 + 7 + 0.5);
        EXPECT_EQ(visited, c.pages);
        // The first step two seconds after start, then one a second.
        ASSERT_GE(steppedAt.size(), 2u);
        EXPECT_NEAR(steppedAt[0], 2, 0.05);
        EXPECT_NEAR(steppedAt[1] - steppedAt[0], 1, 0.05);
    }
}

TEST_F(IdleAutoStepTest, AHeldTouchHoldsTheStepsUntilTwoSecondsAfterRelease) {
    // Pressed in frame 2 and held ten seconds at 60 frames a second.
    RestartWithTimeline(R"({"events": [
        {"frame": 2, "pointer": "down", "x": 20, "y": 20},
        {"frame": 602, "pointer": "up"}
    ]})");
    BuildPaged();
    Step();
    StepSeconds(10 - 1.0 / 60);
    EXPECT_TRUE(visited.empty()) << "no step while the screen is touched";
    Step(2);  // the frame of the release
    const double released = Time::realtimeSinceStartup();
    StepSeconds(1.9);
    EXPECT_TRUE(visited.empty());
    StepSeconds(0.2);
    ASSERT_EQ(visited.size(), 1u);
    EXPECT_NEAR(steppedAt[0] - released, 2, 0.05);
}

TEST_F(IdleAutoStepTest, APlainListStepsByOneElementWithinItsRange) {
    struct Case {
        LoopType loop;
        std::vector<float> positions;
    };
    const std::vector<Case> cases = {
        {LoopType::Restart, {-500, -400, -300}},  // at the high end: back to the low end, then on
        {LoopType::Yoyo, {-100, -200, -300, -400, -500, -400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop == LoopType::Restart ? "restart" : "yoyo");
        RestartWithTimeline(R"({"events": []})");
        BuildPlain();
        auto_->moveLoopType = c.loop;
        Step();
        for (float expected : c.positions) {
            auto_->TriggerAutoAction();
            StepSeconds(0.6);
            EXPECT_NEAR(content->anchoredPosition().x, expected, 1e-3f);
        }
        ui_testing::ExpectVec(auto_->contentPositionRange, {-500, 0});
    }
}

TEST_F(IdleAutoStepTest, AStepNeverTweensBackwardsInTimeAndNoTargetOnlyRaisesTheEvent) {
    BuildPlain();
    auto_->actionIntervalAfterPreAction = -1;  // leaves no time for a tween
    Step();
    auto_->TriggerAutoAction();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -500) << "placed at once";
    EXPECT_FALSE(auto_->preTweener.IsActive());
    // A step still tweening is finished before the next begins.
    auto_->actionIntervalAfterPreAction = 1;
    auto_->TriggerAutoAction();
    EXPECT_TRUE(auto_->preTweener.IsActive());
    auto_->TriggerAutoAction();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400) << "the first tween was completed";

    auto* bare = GameObject::Create("Bare")->AddComponent<EmptyTouchAutoActionDeal>();
    int raised = 0;
    bare->addtionActionAfterAutoAction.AddListener([&raised] { ++raised; });
    bare->TriggerAutoAction();
    EXPECT_EQ(raised, 1);
}

TEST_F(IdleAutoStepTest, TheSetUpFindsTheCarouselOrTheStepOfAPlainList) {
    BuildPaged();
    EXPECT_EQ(auto_->pageSelect.Get(), pages);

    struct Case {
        const char* what;
        bool grid;
        bool vertical;
        int elementOffset;
    };
    const std::vector<Case> cases = {
        {"row of 120-wide cells 10 apart", false, false, 130},
        {"grid of 100 x 80 cells, 10 x 6 apart, across", true, false, 110},
        {"the same grid, down", true, true, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartWithTimeline(R"({"events": []})");
        Canvas* canvas = MakeCanvas();
        RectTransform* holder = MakeBox("Holder", canvas->transform(), {}, {400, 400});
        RectTransform* view = MakeBox("List", holder, {}, {300, 300});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* list = MakeRect("Content", view, {0, 1}, {0, 1}, {}, {1000, 1000}, {0, 1});
        scroll->SetContent(list);
        scroll->SetHorizontal(!c.vertical);
        scroll->SetVertical(c.vertical);
        if (c.grid) {
            auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
            grid->SetCellSize({100, 80});
            grid->SetSpacing({10, 6});
        } else {
            list->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
            MakeBox("First", list, {}, {120.7f, 50});
        }
        auto* found = holder->gameObject()->AddComponent<EmptyTouchAutoActionDeal>();
        found->CheckPageSelectOrScrollItemInfo();
        EXPECT_EQ(found->scrollRect.Get(), scroll);
        EXPECT_EQ(found->scrollAxis, c.vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal);
        EXPECT_EQ(found->elementOffset, c.elementOffset);
    }
}

}  // namespace
