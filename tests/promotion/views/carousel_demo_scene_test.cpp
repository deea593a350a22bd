// The carousels and lists of other games of the promotion demo scene and of the more-games window's
// template, played headless without a server: the wiring a designer set in the files, and the
// carousel stepping on by itself once it has games to show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "promotion/views/empty_touch_auto_action_deal.h"
#include "promotion/views/promot_scroll_list_page_point.h"
#include "promotion/views/promot_scroll_list_page_point_area.h"
#include "promotion/views/promot_scroll_list_page_select.h"
#include "promotion/views/promot_scroll_list_promot_games.h"
#include "promotion/views/promot_scroll_list_un_promot_games.h"
#include "support/engine_fixture.h"
#include "ui/scroll_rect_adjust.h"
#include "ui/scrollbar_adjust.h"

namespace {
using namespace engine;
using namespace PromotSystem;

// Where the carousel stands: a scene, or a template made into a blank scene.
struct CarouselHome {
    const char* name;
    bool isTemplate;
};
void PrintTo(const CarouselHome& home, std::ostream* out) { *out << home.name; }

class CarouselDemoSceneTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<CarouselHome> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log::SetEchoToStderr(false);
        RestartWithTimeline(R"({"events": []})");
        if (GetParam().isTemplate) {
            auto original = Resources::Load(GetParam().name);
            ASSERT_TRUE(original);
            window = Instantiate(*original);
            ASSERT_TRUE(window);
        } else {
            ASSERT_TRUE(SceneManager::LoadSceneNow(GetParam().name).IsValid());
        }
        Step(2);
    }
    // Inactive ones too: the window parks the tabs not chosen.
    template <typename T>
    T* Find() {
        return window ? window->GetComponentInChildren<T>(true) : FindObjectOfType<T>();
    }
    GameObject* window = nullptr;
    void TearDown() override {
        Input::Reset();
        EngineFixture::TearDown();
        Log::SetEchoToStderr(true);
    }
};

TEST_P(CarouselDemoSceneTest, TheCarouselOfPromotedGamesStepsOnByItself) {
    auto* pages = Find<PromotScrollListPageSelect>();
    auto* dots = Find<PromotScrollListPagePoint>();
    auto* window = Find<PromotScrollListPagePointArea>();
    auto* idle = Find<EmptyTouchAutoActionDeal>();
    ASSERT_TRUE(pages && dots && window && idle);
    auto* list = dynamic_cast<PromotScrollList_PromotGames*>(pages->scrollList.Get());
    ASSERT_NE(list, nullptr) << "the pages come from the promoted games";
    EXPECT_EQ(idle->pageSelect.Get(), pages);
    EXPECT_EQ(window->displayCount, 6);
    EXPECT_EQ(window->pagePoint.Get(), dots);
    EXPECT_FALSE(pages->scrollRect()->inertia());

    std::vector<PromotResponseGameInfoAndResource> games(3);
    for (std::size_t i = 0; i < games.size(); ++i) {
        games[i].game_id = std::to_string(201 + i);
        games[i].name = "Game " + std::to_string(i + 1);
    }
    list->resourceTypes.clear();  // the test games carry no pictures
    list->SetInfos(games);
    Step();
    EXPECT_EQ(pages->maxPage(), 3);
    std::size_t shown = 0;
    for (const auto& dot : dots->pointList) shown += dot && dot->gameObject()->activeInHierarchy();
    EXPECT_EQ(shown, 3u);

    // Nobody touches the screen: the next page some seconds on, the dots following.
    const float start = pages->scrollRect()->content()->anchoredPosition().x;
    StepSeconds(idle->actionIntervalAfterPointUp + 1.5);
    EXPECT_EQ(pages->nowPage(), 1);
    EXPECT_NEAR(pages->scrollRect()->content()->anchoredPosition().x, start + pages->pageOffset, 0.5f);
    EXPECT_EQ(dots->pointList[1]->color(), dots->colorOn);
    EXPECT_EQ(dots->pointList[0]->color(), dots->colorOff);
}

TEST_P(CarouselDemoSceneTest, TheListOfOtherGamesAsksForMoreAndHasAWideScrollbar) {
    auto* adjust = Find<ScrollRectAdjust>();
    auto* bar = Find<ScrollbarAdjust>();
    ASSERT_TRUE(adjust && bar);
    // The window keeps a tab other than its first parked and inactive until it is chosen.
    adjust->gameObject()->SetActive(true);
    Step();
    ASSERT_TRUE(adjust->scrollRect);
    EXPECT_NE(adjust->scrollRect->GetComponent<PromotScrollList_UnPromotGames>(), nullptr);
    ASSERT_EQ(adjust->requestMoreContensEvent.calls.size(), 1u);
    EXPECT_EQ(adjust->requestMoreContensEvent.calls[0].method, "LoadNextPage");
    Scrollbar* own = adjust->scrollRect->vertical() ? adjust->scrollRect->verticalScrollbar() : adjust->scrollRect->horizontalScrollbar();
    EXPECT_EQ(own, bar->scrollbar.Get());
    ASSERT_TRUE(bar->expandArea);
    EXPECT_EQ(bar->expandArea->gameObject()->name(), "ExpandScrollArea");
    EXPECT_TRUE(bar->targetCloneHandle);
}

INSTANTIATE_TEST_SUITE_P(SceneAndWindow, CarouselDemoSceneTest,
                         ::testing::Values(CarouselHome{"PromotDemo", false}, CarouselHome{"PromotMoregames", true}),
                         [](const auto& home) { return std::string(home.param.name); });

}  // namespace
