#pragma once
// Children in a row or a column with spacing between them; optionally the group sets their sizes
// (from their min, preferred and flexible sizes) and spreads spare room over them.

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup)
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { control_[0] = v; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { control_[1] = v; }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { reverse_ = v; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float* min, float* preferred, float* flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool reverse_ = false;
};

}  // namespace engine
