/*
 * Binds the shared row and column code to a row: passing false for isVertical makes axis 0 the
 * stacking axis and axis 1 the cross axis. The base input pass runs before the children are
 * measured.
 */
#pragma once
// Children laid out in a row, left to right.

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine
