/*
 * Builds promotion lists in a small scroll view, feeds them games and checks the rows, fillers,
 * flags and content size that result. Games enter through SetInfos, which replaces what is held,
 * through AddInfos, which appends, or through the callback of a pending request. The list then
 * culls and limits them, fills pooled rows and sizes the content, padding it with fillers when
 * asked to. MakeList stores the parts of the newest list in the fixture's members, so a test that
 * needs several lists finishes with one before making the next.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "promotion/views/promot_scroll_list_promot_games.h"
#include "promotion/views/promot_scroll_list_un_promot_games.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using Games = std::vector<PromotResponseGameInfoAndResource>;
using State = PromotResourceInfoLoaderState;

// Ids run from "g<from>" upwards, so MakeGames(3, 20) gives g20 to g22 and consecutive pages can
// be made without duplicates. Rewards and resources are left empty, which matters once a list
// culls on them.
Games MakeGames(int count, int from = 0) {
    Games games;
    for (int i = from; i < from + count; ++i) {
        PromotResponseGameInfoAndResource game;
        game.game_id = "g" + std::to_string(i);
        game.name = "Game " + std::to_string(i);
        games.push_back(game);
    }
    return games;
}

// A list object holding a scroll view ("View", 400 x 600) whose content carries the layout, and
// an inactive row template of 100 x 100 cells kept in the scene.
class ScrollListTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Several tests provoke errors and read them through a LogCapture, so the echo is off for
        // the whole fixture.
        engine::Log::SetEchoToStderr(false);
        hub = PromotSystemManagers::Instance();
    }
    void TearDown() override {
        // The scrolling test freezes the game. Undoing that here keeps a failed assertion from
        // leaving time stopped for the tests that follow.
        engine::Time::SetTimeScale(1);
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Both anchors sit on the parent's centre, so the size delta is the real size of the rect and
    // does not depend on the parent.
    static RectTransform* Rect(GameObject* go, engine::Vector2 size) {
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        return rect;
    }
    // Builds the whole hierarchy and returns the list, already wired to its content, layout and
    // row template. The layout type decides how the list measures its content, and the flag picks
    // the one axis that scrolls.
    template <typename List = PromotScrollList, typename Layout = engine::VerticalLayoutGroup>
    List* MakeList(bool vertical = true) {
        GameObject* go = GameObject::Create("List");
        Rect(go, {400, 600});
        GameObject* viewGo = GameObject::Create("View");
        viewGo->transform()->SetParent(go->transform());
        view = Rect(viewGo, {400, 600});
        scroll = viewGo->AddComponent<engine::ScrollRect>();
        scroll->SetVertical(vertical);
        // Exactly one axis may be on, since the list refuses to size its content otherwise.
        scroll->SetHorizontal(!vertical);
        GameObject* contentGo = GameObject::Create("Content");
        contentGo->transform()->SetParent(viewGo->transform());
        content = Rect(contentGo, {400, 600});
        scroll->SetContent(content);
        layout = contentGo->AddComponent<Layout>();
        // Five on each side adds 10 to the content's length along either axis, a term that recurs
        // in the expected lengths below.
        layout->SetPadding({5, 5, 5, 5});

        GameObject* rowGo = GameObject::Create("RowTemplate");
        rowGo->transform()->SetParent(go->transform());
        Rect(rowGo, {100, 100});
        auto* element = rowGo->AddComponent<engine::LayoutElement>();
        element->SetMinWidth(100);
        element->SetMinHeight(100);
        auto* row = rowGo->AddComponent<PromotDetailFillItem>();
        rowGo->SetActive(false);

        List* list = go->AddComponent<List>();
        list->GetItems();
        list->itemParent = Handle<RectTransform>(content);
        list->layoutGroup = Handle<engine::LayoutGroup>(layout);
        list->itemPrefab = Handle<PromotDetailFillItem>(row);
        return list;
    }
    // The template hangs under the list and not under the content, so it never takes a place among
    // the rows itself.
    engine::Transform* Filler(PromotScrollList* list) {
        GameObject* go = GameObject::Create("Filler");
        go->transform()->SetParent(list->transform());
        Rect(go, {100, 100});
        list->minAreaEmptySpaceItemPrefab = Handle<engine::Transform>(go->transform());
        return go->transform();
    }
    static int Active(const std::vector<Handle<GameObject>>& flags) {
        int n = 0;
        for (const auto& f : flags) n += f->activeSelf() ? 1 : 0;
        return n;
    }
    // Counts the rows or fillers in use. The pools also keep hidden entries, so their size alone
    // does not say what is shown.
    template <typename T>
    static int ActiveItems(const std::vector<Handle<T>>& items) {
        int n = 0;
        for (const auto& item : items) n += item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    PromotSystemManagers* hub = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::LayoutGroup* layout = nullptr;
};

TEST_F(ScrollListTest, VerticalContentLengthAndFillers) {
    // With a spacing of 10, n rows need 100n + 10(n - 1) + 10 = 110n: 330 for 3 rows and 880 for
    // 8. Fillers add 110 each until the view's 600 is reached, so 330 grows to 440, 550 and 660.
    // With no games the formula gives -10 + 10 = 0, and the header adds its 40.
    struct Case {
        const char* what;
        int games;
        bool limit, filler;
        float header;
        float length;
        int fillers;
    } cases[] = {
        {"3 rows padded to the view with 3 fillers", 3, true, true, 0, 660, 3},
        {"3 rows, no limit", 3, false, true, 0, 330, 0},
        {"3 rows, no filler template: the view's size", 3, true, false, 0, 600, 0},
        {"no games: padding minus a spacing, plus the header", 0, false, false, 40, 40, 0},
        {"8 rows, longer than the view", 8, true, true, 0, 880, 0},
    };
    for (const auto& c : cases) {
        auto* list = MakeList();
        static_cast<engine::VerticalLayoutGroup*>(layout)->SetSpacing(10);
        list->limitMinShowAreaSize = c.limit;
        if (c.filler) Filler(list);
        if (c.header > 0) {
            GameObject* header = GameObject::Create("Header");
            header->transform()->SetParent(content);
            Rect(header, {400, c.header});
            // The empty second handle must be reported by its index and skipped, while the header
            // before it still counts towards the length.
            list->additionElements = {Handle<engine::LayoutElement>(header->AddComponent<engine::LayoutElement>()), {}};
        }
        engine::LogCapture log;
        list->SetInfos(MakeGames(c.games));
        EXPECT_FLOAT_EQ(content->rect().height, c.length) << c.what;
        EXPECT_EQ(ActiveItems(list->minAreaEmptySpaceItems), c.fillers) << c.what;
        EXPECT_EQ(ActiveItems(list->items), c.games) << c.what;
        if (c.header > 0) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "List additionElements[1] is null!")) << c.what;
        }
        if (c.fillers > 0) {
            const int last = content->childCount() - 1;
            EXPECT_EQ(content->GetChild(last), list->minAreaEmptySpaceItems.back().Get()) << "fillers come after the rows";
        }
        // The case's list is destroyed and a frame run before the next case builds its own, so no
        // two cases share rows or fillers.
        engine::Destroy(list->gameObject());
        Step();
    }
}

TEST_F(ScrollListTest, GridContentCompletesTheLastLineWithFillers) {
    auto* list = MakeList<PromotScrollList, engine::GridLayoutGroup>();
    auto* grid = static_cast<engine::GridLayoutGroup*>(layout);
    grid->SetSpacing({10, 10});
    content->SetSizeDelta({440, 600});  // 4 cells across: 4 x 100 + 3 x 10 + 10 padding
    list->limitMinShowAreaSize = true;
    Filler(list);

    // Six games on lines of four leave two cells open in the second line. Three extra lines would
    // reach only 550, short of the view's 600, hence the fourth.
    list->SetInfos(MakeGames(6));
    EXPECT_EQ(grid->cellSize(), (engine::Vector2{100, 100}));
    // 2 lines (220) padded by 4 more lines to 660; 2 fillers complete the second line.
    EXPECT_FLOAT_EQ(content->rect().height, 660);
    EXPECT_EQ(ActiveItems(list->minAreaEmptySpaceItems), 4 * 4 + 2);

    list->limitMinShowAreaSize = false;
    // Changing the field alone does nothing. The recalculation works on the rows already held,
    // hides the fillers and returns to 2 * 100 + 10 + 10 = 220.
    list->CaculateScrollContentSize();
    EXPECT_FLOAT_EQ(content->rect().height, 220);
    EXPECT_EQ(ActiveItems(list->minAreaEmptySpaceItems), 0) << "no padding asked: every filler hidden";

    engine::LogCapture log;
    // Vertical scrolling is still on, so both axes are now active and the list has no single
    // direction to measure along.
    scroll->SetHorizontal(true);
    list->CaculateScrollContentSize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must scroll one way"));
}

TEST_F(ScrollListTest, HorizontalListAndAStretchedRowHolder) {
    auto* list = MakeList<PromotScrollList, engine::HorizontalLayoutGroup>(false);
    static_cast<engine::HorizontalLayoutGroup*>(layout)->SetSpacing(10);
    // The rows sit in a holder inside the content, stretched over it.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetParent(content);
    auto* holderRect = Rect(holder, {10, 10});
    // From here on the rows go into the holder, and spacing and padding are read from the holder's
    // layout, while the computed length is still written to the content.
    list->itemParent = Handle<RectTransform>(holderRect);
    list->layoutGroup = Handle<engine::LayoutGroup>(holder->AddComponent<engine::HorizontalLayoutGroup>());
    static_cast<engine::HorizontalLayoutGroup*>(list->layoutGroup.Get())->SetSpacing(10);
    list->layoutGroup->SetPadding({5, 5, 0, 0});

    list->SetInfos(MakeGames(5));
    EXPECT_FLOAT_EQ(content->rect().width, 4 * 10 + 5 * 100 + 10);
    // The holder started as a 10 x 10 rect anchored at the centre. The list itself re-anchors it
    // to the content's corners, so it follows the content's size.
    EXPECT_EQ(holderRect->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(holderRect->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(holderRect->offsetMax(), (engine::Vector2{1, 1}));
    // The extra unit comes from offsetMax: the upper corner lies 1 beyond the content's, so a
    // content width of 550 gives a holder width of 551.
    EXPECT_FLOAT_EQ(holderRect->rect().width, content->rect().width + 1);
    EXPECT_EQ(list->items.front()->transform()->parent(), holderRect);
}

TEST_F(ScrollListTest, CellCountsAndFillersNeverDivideByZero) {
    // The count is (layout - padding + space) / (size + space), rounded down and at least 1. For
    // the first case that is (440 - 10 + 10) / 110 = 4, and for the third 60 / 110 gives 0, raised
    // to 1. In the last two cases size + space is 0, which must answer 1 without dividing.
    struct Count {
        float layout, size, space, padding;
        int expected;
    } counts[] = {{440, 100, 10, 10, 4}, {215, 100, 10, 0, 2}, {50, 100, 10, 0, 1}, {300, 0, 0, 0, 1}, {300, -10, 10, 0, 1}};
    for (const auto& c : counts)
        EXPECT_EQ(PromotScrollList::GetMaxElementCount(c.layout, c.size, c.space, c.padding, false), c.expected)
            << c.layout << "/" << c.size << "+" << c.space;

    GameObject* filler = GameObject::Create("Filler");
    float length = 100;
    // The length is passed by reference and raised in place. With a step of 0 no number of fillers
    // could ever close the gap, so the length jumps to the minimum of 600 and no filler is asked
    // for.
    EXPECT_EQ(PromotScrollList::CaculateEmptySpaceElement(filler->transform(), 3, 1, length, 600, 0), 0);
    EXPECT_FLOAT_EQ(length, 600) << "a cell of no size acts as no filler";
    length = 100;
    EXPECT_EQ(PromotScrollList::CaculateEmptySpaceElement(nullptr, 3, 1, length, 600, 110), 0);
    EXPECT_FLOAT_EQ(length, 600);
    length = 330;
    // Eight rows fill two lines of four exactly, so no line needs completing. From 330, three
    // steps of 110 reach 660, and each added line takes four fillers.
    EXPECT_EQ(PromotScrollList::CaculateEmptySpaceElement(filler->transform(), 8, 4, length, 600, 110), 3 * 4);
    EXPECT_FLOAT_EQ(length, 660);
}

TEST_F(ScrollListTest, CullsWorkOnTheListsOwnCopy) {
    auto* list = MakeList();
    // Two culls are active at once, and a game must pass both: it needs a reward and it needs an
    // icon among its resources.
    list->cullEmptyOfferWallReward = true;
    list->resourceTypes = {PromotResourceType::Icon};
    Games games = MakeGames(4);
    PromotResponseResourceInfo icon;
    icon.resource_type = PromotResourceType::Icon;
    icon.resource_id = "icon";
    // Only g0 ends up with both a usable reward and an icon. g1 has a reward of "0", g2 has no
    // icon and g3 has no reward.
    for (auto* game : {&games[0], &games[1], &games[2]}) {
        game->gtoken = "5";
        game->gtoken_desc = "Play to level 3";
    }
    games[1].gtoken = "0";  // the offer wall refuses it
    games[0].resources = {icon};
    games[3].resources = {icon};  // no reward
    const Games sent = games;

    engine::LogCapture log;
    list->AddInfos(games);
    ASSERT_EQ(list->infos.size(), 1u);
    EXPECT_EQ(list->infos[0].game_id, "g0");
    EXPECT_EQ(games.size(), sent.size()) << "the caller's list is left as it was";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "didn't match require resource types:(1)"));
    // One game got through, so the page does not count as the end of the list.
    EXPECT_FALSE(list->hasLoadAllContent);

    list->AddInfos({games[1], games[3]});
    EXPECT_TRUE(list->hasLoadAllContent) << "an answer whose games all fail the culls counts as empty";
    EXPECT_EQ(list->infos.size(), 1u);
}

TEST_F(ScrollListTest, TheGameLimitCompletesTheList) {
    // With 8 held and a limit of 10, a page of 6 is cut to 2 and the list is complete. Landing
    // exactly on the limit, 4 + 6 = 10, cuts nothing and leaves it open. A list already above its
    // limit keeps its 8 games and takes no more. A limit of -1 lets everything in, and an empty
    // page completes the list as usual.
    struct Case {
        int limit, held, page;
        std::size_t after;
        bool complete;
    } cases[] = {{10, 8, 6, 10, true}, {10, 2, 6, 8, false}, {10, 4, 6, 10, false}, {5, 8, 6, 8, true}, {-1, 8, 6, 14, false},
                 {0, 8, 0, 8, true}};
    for (const auto& c : cases) {
        auto* list = MakeList();
        list->AddInfos(MakeGames(c.held));
        // Set only after the first page, so that a case can start with more games than its limit
        // allows.
        list->maxCountLimit = c.limit;
        list->AddInfos(MakeGames(c.page, c.held));
        EXPECT_EQ(list->infos.size(), c.after) << "limit " << c.limit << ", " << c.held << " held, page of " << c.page;
        EXPECT_EQ(list->hasLoadAllContent, c.complete) << "limit " << c.limit << ", " << c.held << " held, page of " << c.page;
        EXPECT_EQ(ActiveItems(list->items), static_cast<int>(c.after));
        engine::Destroy(list->gameObject());
        Step();
    }
}

TEST_F(ScrollListTest, FlagsFollowRowsRequestsAndTheEnd) {
    auto* list = MakeList();
    // The flag objects start hidden, so one that shows up active was switched on by the list.
    auto flag = [&](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return std::vector<Handle<GameObject>>{Handle<GameObject>(go)};
    };
    list->emptyItemFlags = flag("Empty");
    list->hasItemsFlags = flag("HasItems");
    list->loadingMoreContentFlags = flag("Loading");
    list->dragToLoadMoreContentFlags = flag("DragForMore");
    list->hasLoadAllContentFlags = flag("AllLoaded");
    auto shown = [&] {
        return std::vector<int>{Active(list->emptyItemFlags), Active(list->hasItemsFlags), Active(list->loadingMoreContentFlags),
                                Active(list->dragToLoadMoreContentFlags), Active(list->hasLoadAllContentFlags)};
    };

    list->UpdateScrollSizeState();
    EXPECT_EQ(shown(), (std::vector<int>{1, 0, 0, 0, 0})) << "no rows";
    list->AddInfos(MakeGames(2));
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 0, 1, 0})) << "rows, nothing asked";
    // Writing the state by hand stands for a page under way. The flags change only with the update
    // that follows, whereas AddInfos refreshes them by itself.
    list->request.state = State::DelayInRequesting;
    list->UpdateScrollSizeState();
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 1, 0, 0})) << "rows, a page on its way";
    // An empty page marks the end, and that overrides the loading flag even though the test never
    // resets the request's state.
    list->AddInfos({});
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 0, 0, 1})) << "all loaded";
}

TEST_F(ScrollListTest, RowsArePooledAndFilledForTheList) {
    auto* list = MakeList();
    list->isOfferWallRewardItem = true;
    PromotDetailFillItem* rowTemplate = list->itemPrefab.Get();
    // An unusual scale makes it visible that new rows take over the template's scale after being
    // placed under the content.
    rowTemplate->transform()->SetLocalScale({2, 2, 2});

    list->SetInfos(MakeGames(3));
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_FALSE(rowTemplate->gameObject()->activeSelf()) << "the template kept in the scene stays hidden";
    for (const auto& row : list->items) {
        EXPECT_EQ(row->transform()->parent(), content);
        EXPECT_EQ(row->transform()->localScale(), (engine::Vector3{2, 2, 2}));
        EXPECT_TRUE(row->isOfferWallRewardItem);
        EXPECT_TRUE(row->hasPendingDisplayReport()) << "each filled row waits to report its impression";
    }
    EXPECT_EQ(list->items[2]->gameInfo->game_id, "g2");

    // Kept to compare addresses later, which proves that rows are reused and not made again.
    PromotDetailFillItem* second = list->items[1].Get();
    PromotDetailFillItem* third = list->items[2].Get();
    list->SetInfos(MakeGames(1, 10));
    EXPECT_EQ(list->items.size(), 3u) << "surplus rows are kept for later";
    EXPECT_EQ(ActiveItems(list->items), 1);
    EXPECT_EQ(list->items[0]->gameInfo->game_id, "g10");

    // Destroyed at once, so the pool is left with a dead handle at its front. The next SetInfos
    // has to drop it before filling, which moves the second and third rows up by one and makes no
    // new row.
    engine::DestroyImmediate(list->items[0]->gameObject());
    list->SetInfos(MakeGames(2));
    ASSERT_EQ(list->items.size(), 2u) << "a destroyed row leaves the pool";
    EXPECT_EQ(list->items[0].Get(), second);
    EXPECT_EQ(list->items[1].Get(), third);

    engine::LogCapture log;
    list->itemPrefab = {};
    // Four games meet two pooled rows and no template: the shortage is logged, and the two rows
    // there are still get filled.
    list->SetInfos(MakeGames(4));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MakeItems: no template"));
    EXPECT_EQ(ActiveItems(list->items), 2) << "without a template only the rows made are filled";
}

TEST_F(ScrollListTest, UnpromotedPagesAreAskedOneAtATimeUntilTheEndMark) {
    auto* list = MakeList<PromotScrollList_UnPromotGames>();
    list->infos = MakeGames(2);  // what the template held is dropped for the first page
    // Init discards the games held and asks for the page at index 0.
    list->Init();
    EXPECT_TRUE(list->infos.empty());
    EXPECT_EQ(list->request.targetIndex, 0);
    ASSERT_TRUE(list->request.callback);
    // The hub keeps the request waiting until it holds the page.
    list->request.state = State::InRequesting;
    // A copy is taken because the request's own callback can be replaced by a later request.
    auto firstAnswer = list->request.callback;

    // Both entry points must leave a pending request alone: a second Init must not restart it, and
    // LoadNextPage must not move its index.
    list->LoadNextPage();
    list->Init();
    EXPECT_EQ(list->request.targetIndex, 0) << "nothing more is asked while a page is pending";

    Games page = MakeGames(3);
    // The answer adds its games and also ends the request, which is what allows LoadNextPage below
    // to ask again.
    firstAnswer(page);
    EXPECT_EQ(list->infos.size(), 3u);
    EXPECT_FALSE(list->request.InRequesting());

    list->LoadNextPage();
    EXPECT_EQ(list->request.targetIndex, 3) << "the next page starts after the games held";
    Games end;
    // A page without games is the end mark.
    list->request.callback(end);
    EXPECT_TRUE(list->hasLoadAllContent);

    // The list never asks for index -1, so the value would be overwritten if a request were made
    // after all.
    list->request.targetIndex = -1;
    list->LoadNextPage();
    EXPECT_EQ(list->request.targetIndex, -1) << "after the end mark nothing is asked again";
}

TEST_F(ScrollListTest, PromotedGamesReplaceWhatTheListHeld) {
    auto* list = MakeList<PromotScrollList_PromotGames>();
    list->infos = MakeGames(2);
    // Unlike the unpromoted list, this one keeps its games on Init and shows them while it waits
    // for the answer.
    list->Init();
    EXPECT_EQ(ActiveItems(list->items), 2) << "what the list held is shown first";
    ASSERT_TRUE(list->request.callback);
    Games promoted = MakeGames(3, 20);
    list->request.callback(promoted);
    // Three and not five: the answer takes the place of the games held and is not appended to
    // them.
    ASSERT_EQ(list->infos.size(), 3u);
    EXPECT_EQ(list->infos[0].game_id, "g20");
    EXPECT_EQ(ActiveItems(list->items), 3);
}

TEST_F(ScrollListTest, ScrollingTweensTheScrollbarOnRealTime) {
    auto* list = MakeList();
    GameObject* barGo = GameObject::Create("Bar");
    barGo->transform()->SetParent(view);
    Rect(barGo, {20, 600});
    auto* bar = barGo->AddComponent<engine::Scrollbar>();
    // With this direction a value of 1 is the start of the list, at the top, and 0 is its end.
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);

    list->ScrollToPosition(0.5f);  // no scrollbar on the scrolling axis yet: nothing
    scroll->SetVerticalScrollbar(bar);
    list->SetInfos(MakeGames(11));
    bar->SetSize(0.5f);  // a view half the content's length
    bar->SetValue(1);

    // With the time scale at 0, a tween driven by scaled game time would never move.
    engine::Time::SetTimeScale(0);
    list->ScrollToEnd();
    // Halfway through the tween the value must lie strictly between its ends, which rules out a
    // plain jump to the target.
    StepSeconds(0.25);
    EXPECT_GT(bar->value(), 0.01f);
    EXPECT_LT(bar->value(), 0.99f);
    StepSeconds(0.35);
    EXPECT_NEAR(bar->value(), 0, 0.001f) << "OneToZero ends at 0, over 0.5 s even with the game frozen";

    // A page is measured against the part of the bar that can move: with a handle of 0.5, one view
    // is 0.5 / (1 - 0.5) = 1, the full range. A negative offset therefore takes the value from 0
    // back to 1.
    list->ScrollPageOffset(-1);
    StepSeconds(0.6);
    EXPECT_NEAR(bar->value(), 1, 0.001f) << "one view back towards the start";
    list->ScrollPageOffset(1);
    StepSeconds(0.6);
    EXPECT_NEAR(bar->value(), 0, 0.001f);

    const float before = bar->value();
    // A full handle leaves 1 - 1 = 0 to move in, so the page step would divide by zero. The call
    // has to leave the value alone.
    bar->SetSize(1);
    list->ScrollPageOffset(3);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->value(), before) << "a handle filling the bar leaves nothing to page";
}

}  // namespace
