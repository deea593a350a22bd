/*
 * Measures and places children for both rows and columns, one axis at a time. CalcAlongAxis adds
 * up or compares the child sizes and stores the group's min, preferred and flexible totals;
 * SetChildrenAlongAxis reads those totals back to divide the real size, so it must run after the
 * measuring pass for the same axis. Both get child sizes from GetChildSizes, which keeps measuring
 * and placing in agreement.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup", LayoutGroup)

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float* min, float* preferred,
                                                    float* flexible) const {
    // A child whose size the group does not control is fixed: its size delta serves as both min
    // and preferred.
    if (!control_[axis]) {
        *min = UIMath::Axis(child->sizeDelta(), axis);
        *preferred = *min;
        *flexible = 0;
    } else {
        *min = LayoutUtility::GetMinSize(child, axis);
        *preferred = LayoutUtility::GetPreferredSize(child, axis);
        *flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a share of spare room even to a child with no flexible size of its
    // own; a larger value is kept.
    if (forceExpand_[axis]) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when working across the stacking direction, such as on heights in a row. There the
    // largest child decides; along the stacking direction the children add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, &min, &preferred, &flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds one spacing per child, but three children have only two gaps.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = UIMath::Axis(rt->rect().size(), axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    // A copy, so that reversing leaves the group's own child list in order.
    std::vector<RectTransform*> children = rectChildren();
    if (reverse_) std::reverse(children.begin(), children.end());
    float alignment = GetAlignmentOnAxis(axis);
    if (alongOtherAxis) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, &min, &preferred, &flexible);
            // With size 200 and padding 20, a child of min 50 and preferred 100 gets 100, or 180
            // if it is flexible.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its cell: 40 in a cell of 100 at
                // alignment 0.5 moves in by 30.
                float offsetInCell = (required - UIMath::Axis(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0;
    float surplus = size - TotalPreferred(axis);
    // Spare room either shifts the whole block by the alignment or is shared out by flexible
    // weight: 60 spare over weights 1 and 2 gives 20 and 40.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferred(axis) - padding);
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Between min and preferred, all children grow by the same fraction: size 150 with totals 100
    // and 200 gives 0.5. Equal totals are left out because they would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, &min, &preferred, &flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - UIMath::Axis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("spacing", spacing_);
    v.Field("childForceExpandWidth", forceExpand_[0]);
    v.Field("childForceExpandHeight", forceExpand_[1]);
    v.Field("childControlWidth", control_[0]);
    v.Field("childControlHeight", control_[1]);
    v.Field("reverseArrangement", reverse_);
}

}  // namespace engine
