#pragma once
// Base of the layout groups: places the active children (those not ignoring layout) inside the
// padding, aligned by childAlignment, and tells its own parent what room it needs.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void VisitFields(FieldVisitor& v);
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
    ENGINE_COMPONENT(LayoutGroup)
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    float minWidth() const override { return total_[0].min; }
    float preferredWidth() const override { return total_[0].preferred; }
    float flexibleWidth() const override { return total_[0].flexible; }
    float minHeight() const override { return total_[1].min; }
    float preferredHeight() const override { return total_[1].preferred; }
    float flexibleHeight() const override { return total_[1].flexible; }

    void CalculateLayoutInputHorizontal() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return total_[axis].min; }
    float TotalPreferred(int axis) const { return total_[axis].preferred; }
    float TotalFlexible(int axis) const { return total_[axis].flexible; }
    // Where content 'requiredSpaceWithoutPadding' long starts along the axis, from the left or top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from its parent's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;  // gathered at each layout pass
    Totals total_[2];
};

}  // namespace engine
