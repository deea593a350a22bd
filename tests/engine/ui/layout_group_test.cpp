/*
 * Checks where layout groups put their children inside a 500x300 panel, and what preferred sizes
 * they report back. A test adds one group to the panel, adds children through Child, runs the
 * layout and compares rectangles measured from the panel's bottom-left corner, with y pointing up.
 * Layout rebuilds the panel directly, so no frame is needed. The last test steps a frame instead,
 * to show that the frame loop runs the same layout.
 */
#include <string>
#include <vector>

#include "engine/ui/canvas_update.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_testing::ExpectVec;

class LayoutGroupTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // 500x300 with its pivot at the bottom left at the origin of the canvas plane.
        panel = MakeRect("Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 300}, {0, 0});
    }
    // A negative width means not set. With both widths unset no LayoutElement is added, and the
    // child has just its own size. Otherwise the element also takes size.y as its preferred
    // height.
    RectTransform* Child(const std::string& name, Vector2 size, float preferredWidth = -1, float flexibleWidth = -1) {
        RectTransform* rt = MakeBox(name, panel, {}, size);
        if (preferredWidth >= 0 || flexibleWidth >= 0) {
            auto* e = rt->gameObject()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(preferredWidth);
            e->SetFlexibleWidth(flexibleWidth);
            e->SetPreferredHeight(size.y);
        }
        return rt;
    }
    // Bottom-left corner and size in the panel's plane.
    static UIRect Placed(const RectTransform* rt) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // The parent's position is the place of its pivot, so this gives distances from the
        // panel's corner just while the pivot is at the bottom left. A test that moves the pivot
        // can't compare against these numbers.
        Vector3 base = rt->parent()->position();
        return {c[0].x - base.x, c[0].y - base.y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    void Layout() { CanvasUpdate::RebuildLayout(panel); }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, AHorizontalGroupSharesTheRowByPreferredAndFlexibleSizes) {
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: 30 in total across and 70 down, which leaves a height
    // of 230 starting 40 above the panel's bottom.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // With forced expansion off, A has no flexible share and stays at its preferred 100.
    group->SetChildForceExpandWidth(false);
    RectTransform* a = Child("A", {0, 50}, 100);
    RectTransform* b = Child("B", {0, 50}, 50, 1);
    RectTransform* c = Child("C", {0, 50}, 50, 3);
    Layout();
    // 500 - 30 padding - 10 spacing - 200 preferred = 260 spare, a quarter to B, three to C.
    ui_testing::ExpectRect(Placed(a), {10, 40, 100, 230});
    // B starts at 10 + 100 + 5 = 115 and is 50 + 65 wide. C then starts at 115 + 115 + 5 = 235 and
    // is 50 + 195 wide, ending at 480, which is the right padding's edge.
    ui_testing::ExpectRect(Placed(b), {115, 40, 115, 230});
    ui_testing::ExpectRect(Placed(c), {235, 40, 245, 230});
    EXPECT_FLOAT_EQ(group->preferredWidth(), 30 + 10 + 200);

    // Children left out: inactive ones and those ignoring layout.
    b->gameObject()->SetActive(false);
    c->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Layout();
    ui_testing::ExpectRect(Placed(a), {10, 40, 100, 230});
    // One child is left, so no spacing is counted, and A does not grow into the freed room.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 30 + 100);
}

TEST_F(LayoutGroupTest, AVerticalGroupWithoutSizeControlAlignsChildrenInTheirCells) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Without size control the children keep the sizes they were made with, and the group sets
    // just their positions.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    group->SetSpacing(10);
    RectTransform* a = Child("A", {100, 40});
    RectTransform* b = Child("B", {200, 60});
    Layout();
    // A is centred at (500 - 100) / 2 = 200 with its bottom at 300 - 40 = 260. B comes 10 lower,
    // so its bottom is at 260 - 10 - 60 = 190.
    ui_testing::ExpectRect(Placed(a), {200, 260, 100, 40});
    ui_testing::ExpectRect(Placed(b), {150, 190, 200, 60});
    // Reversed, the last child comes first.
    group->SetReverseArrangement(true);
    Layout();
    ui_testing::ExpectRect(Placed(b), {150, 240, 200, 60});
    ui_testing::ExpectRect(Placed(a), {200, 190, 100, 40});
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheChosenCorner) {
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    // The children are made 10x10, but the grid gives them its own cell size. Five cells in three
    // columns make a row of three and a row of two.
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {10, 10}));
    Layout();
    ui_testing::ExpectRect(Placed(cells[0]), {0, 250, 100, 50});
    ui_testing::ExpectRect(Placed(cells[2]), {220, 250, 100, 50});
    ui_testing::ExpectRect(Placed(cells[3]), {0, 195, 100, 50});
    // Two rows of 50 and one gap of 5.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 105);

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Layout();
    // The block of three columns is 320 wide and still sits at the panel's left. The first cell
    // takes the right end of that block, at 220, not the right end of the panel.
    ui_testing::ExpectRect(Placed(cells[0]), {220, 250, 100, 50});

    // Flexible: as many columns as fit in 500 (four), centred when asked.
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    Layout();
    // Four columns need 4 * 100 + 3 * 10 = 430, and a fifth would need 540. The spare 70 is split
    // in two, giving 35. The lone fifth cell lines up with the first column and is not centred by
    // itself.
    ui_testing::ExpectRect(Placed(cells[0]), {35, 250, 100, 50});
    ui_testing::ExpectRect(Placed(cells[4]), {35, 195, 100, 50});
}

TEST_F(LayoutGroupTest, AContentSizeFitterGrowsAListToItsChildren) {
    panel->SetPivot({0.5f, 1});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 10, 10});
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The preferred width of 10 makes Child add a LayoutElement, and that carries the preferred
    // height of 30 which the group adds up.
    for (int i = 0; i < 4; ++i) Child("Row" + std::to_string(i), {0, 30}, 10, -1);
    Layout();
    EXPECT_FLOAT_EQ(panel->rect().height, 10 + 4 * 30 + 3 * 4 + 10);
    // The rows are as wide as the panel (the group controls and expands widths).
    auto* firstRow = dynamic_cast<RectTransform*>(panel->GetChild(0));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_FLOAT_EQ(firstRow->rect().width, 500);

    // A text row grows with its lines.
    RectTransform* label = MakeBox("Label", panel, {}, {0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one\ntwo\nthree");
    Layout();
    // The expected height is measured at the panel's width by the text layout itself, so the test
    // does not depend on the font's exact metrics.
    EXPECT_NEAR(label->rect().height, TextRaster::Layout("one\ntwo\nthree", {20}, 500).height, 1e-3f);
    // The label is a fifth child, so there are now four gaps.
    EXPECT_NEAR(panel->rect().height, 10 + 4 * 30 + 4 * 4 + label->rect().height + 10, 1e-3f);
}

TEST_F(LayoutGroupTest, TheFrameRunsTheLayout) {
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = Child("A", {0, 0});
    RectTransform* b = Child("B", {0, 0});
    Step();
    // Neither child asks for a width, so the default forced expansion splits the 500 evenly.
    ui_testing::ExpectRect(Placed(a), {0, 0, 250, 300});
    ui_testing::ExpectRect(Placed(b), {250, 0, 250, 300});
    // Once disabled, the group no longer overwrites a size set by hand, even after another frame.
    group->SetEnabled(false);
    b->SetSizeDelta({10, 10});
    Step();
    EXPECT_FLOAT_EQ(b->rect().width, 10);
}

}  // namespace
