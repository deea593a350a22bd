/*
 * Sizes and places children as equal cells. The two input passes work out how many columns and
 * rows are wanted and report the room they need. The two layout passes go through
 * SetCellsAlongAxis, which only sizes the children for x and places them on both axes for y. The
 * horizontal passes need to run first, since a flexible grid derives its row count from the width
 * the rectangle has by then.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup", LayoutGroup)

namespace {
// Rounds up so that a part-filled row still counts: 7 children in 3 columns give (7 + 3 - 1) / 3 =
// 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::FittingCount(float room, float cell, float gap, int padding) const {
    if (cell + gap <= 0) return INT_MAX;
    // One gap is added to the room because n cells have n - 1 gaps: a room of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from dropping a cell
    // that just fits, and the lower bound of 1 lets callers divide by the result.
    return std::max(1, static_cast<int>(std::floor((room - static_cast<float>(padding) + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // Aims at a roughly square grid: 10 children give ceil(3.16) = 4 preferred columns, while
        // the minimum stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding().horizontal());
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        float width = rectTransform() ? rectTransform()->rect().width : 0;
        rows = CeilDiv(n, FittingCount(width, cellSize_.x, spacing_.x, padding().horizontal()));
    }
    float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    // Sizes are set in the x pass, places in the y pass, when the room on both axes is known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    if (!rt) return;
    int n = static_cast<int>(children.size());
    UIRect r = rt->rect();
    int countX = 1, countY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        countX = constraintCount_;
        if (n > countX) countY = CeilDiv(n, countX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        countY = constraintCount_;
        if (n > countY) countX = CeilDiv(n, countY);
    } else {
        countX = FittingCount(r.width, cellSize_.x, spacing_.x, padding().horizontal());
        countY = FittingCount(r.height, cellSize_.y, spacing_.y, padding().vertical());
    }
    // The enum value holds two flags: the remainder is 1 for the right corners and the quotient is
    // 1 for the lower ones, so LowerRight = 3 gives 1 and 1.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = countX;
        // Only cells in use count towards alignment: 2 children with room for 5 columns give
        // actualX = 2, so the pair is aligned and not a row of five.
        actualX = std::clamp(countX, 1, std::max(1, n));
        actualY = std::clamp(countY, 1, std::max(1, CeilDiv(n, perMainAxis)));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, std::max(1, n));
        actualX = std::clamp(countX, 1, std::max(1, CeilDiv(n, perMainAxis)));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With perMainAxis = 3 and a horizontal start axis, child 4 lands at x = 1, y = 1. The
        // corner flags then mirror the cell: with 3 columns in use, x = 0 becomes 2.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("startCorner", startCorner_);
    v.Field("startAxis", startAxis_);
    v.Field("cellSize", cellSize_);
    v.Field("spacing", spacing_);
    v.Field("constraint", constraint_);
    v.Field("constraintCount", constraintCount_);
    // A visitor can write the field directly, past the setter's lower bound, and a 0 would end up
    // as a divisor in SetCellsAlongAxis.
    if (constraintCount_ < 1) constraintCount_ = 1;
}

}  // namespace engine
