// The grid layout of a root's active children: centring, layers, re-laying on changes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.h"
#include "game/props/grid_set_position.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using testing_support::ExpectNear;

class GridSetPositionTest : public testing_support::EngineFixture {
protected:
    GridSetPosition* Grid(int children) {
        GameObject* root = GameObject::Create("Grid");
        for (int i = 0; i < children; ++i) {
            GameObject* child = GameObject::Create("Item" + std::to_string(i));
            child->transform()->SetParent(root->transform());
            child->transform()->SetLocalPosition({0, 7, 0});
            items.push_back(child->transform());
        }
        auto* grid = root->AddComponent<GridSetPosition>();
        grid->Reset();
        return grid;
    }
    std::vector<Transform*> items;
};

TEST_F(GridSetPositionTest, SevenCentredChildrenFillOneRowAndPartOfTheNext) {
    GridSetPosition* grid = Grid(7);
    grid->centerPosition = true;
    grid->offset = {10, 0, 20};
    Step(1);
    ExpectNear(grid->startPosition, {-20, 0, -10});
    EXPECT_EQ(grid->activeCount, 7);
    ExpectNear(items[0]->localPosition(), {-20, 0, -10});
    ExpectNear(items[4]->localPosition(), {20, 0, -10});
    ExpectNear(items[5]->localPosition(), {-20, 0, 10});  // the sixth starts the second row
    ExpectNear(items[6]->localPosition(), {-10, 0, 10});
}

TEST_F(GridSetPositionTest, SwitchingAChildOffReLaysTheGridOnTheNextFrame) {
    GridSetPosition* grid = Grid(7);
    grid->centerPosition = true;
    grid->offset = {10, 0, 20};
    Step(1);
    items[0]->gameObject()->SetActive(false);
    Step(1);
    EXPECT_EQ(grid->activeCount, 6);
    ASSERT_EQ(grid->activeItemList.size(), 6u);
    EXPECT_EQ(grid->activeItemList[0].Get(), items[1]);
    ExpectNear(items[1]->localPosition(), {-20, 0, -10});  // the next child takes the first place
    ExpectNear(items[6]->localPosition(), {-20, 0, 10});

    // Reordering active children also counts as a change.
    items[6]->SetSiblingIndex(1);
    EXPECT_TRUE(grid->CheckNeedSortPosition());
    Step(1);
    ExpectNear(items[6]->localPosition(), {-20, 0, -10});
    EXPECT_FALSE(grid->CheckNeedSortPosition()) << "settled";
}

TEST_F(GridSetPositionTest, FullLayersStackUpAndHeightCanBeLeftAlone) {
    GridSetPosition* grid = Grid(9);
    grid->columnCount = 2;
    grid->rowCount = 2;
    grid->offset = {1, 3, 2};
    grid->startPosition = {5, 0, 0};
    Step(1);
    // 2 x 2 per layer: the fifth child opens layer 1, the ninth layer 2.
    ExpectNear(items[3]->localPosition(), {6, 0, 2});
    ExpectNear(items[4]->localPosition(), {5, 3, 0});
    ExpectNear(items[8]->localPosition(), {5, 6, 0});

    grid->ignoreHeight = true;
    grid->centerPosition = true;  // a setting change: laid out again
    Step(1);
    // Centred: 2 columns, 2 rows, 3 layers; Y keeps what each child had.
    ExpectNear(grid->startPosition, {-0.5f, -3, -1});
    ExpectNear(items[8]->localPosition(), {-0.5f, 6, -1});
    EXPECT_FLOAT_EQ(items[8]->localPosition().y, 6);
}

TEST_F(GridSetPositionTest, EmptyCountsOrRootsLayNothingOut) {
    GridSetPosition* grid = Grid(3);
    grid->columnCount = 0;
    Step(1);
    EXPECT_FLOAT_EQ(items[1]->localPosition().y, 7) << "untouched";
    EXPECT_TRUE(grid->CheckNeedSortPosition()) << "still waiting for a usable layout";

    LogCapture log;
    Log::SetEchoToStderr(false);
    grid->columnCount = -2;
    Step(3);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "reported once, not every frame";

    grid->targetRoot = nullptr;
    EXPECT_FALSE(grid->CheckNeedSortPosition());

    // Every child switched off, centred: the start goes to zero.
    GridSetPosition* empty = Grid(0);
    empty->centerPosition = true;
    empty->startPosition = {3, 3, 3};
    Step(1);
    ExpectNear(empty->startPosition, {0, 0, 0});
}

}  // namespace
