#pragma once
// Children in a grid of equal cells, filled row by row or column by column from a chosen corner;
// the number of columns or rows can be fixed, or follows the room available.

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    void VisitFields(FieldVisitor& v) override;

private:
    void SetCellsAlongAxis(int axis);
    int FittingCount(float room, float cell, float gap, int padding) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
