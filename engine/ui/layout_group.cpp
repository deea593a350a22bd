/*
 * Gathers the children that take part in layout, keeps min, preferred and flexible totals per
 * axis, and turns padding and alignment into child positions. The horizontal pass must run first,
 * since it rebuilds the child list that the vertical pass reuses. Positions count from the
 * parent's left or top edge.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutGroup, "LayoutGroup", Component)

void RectOffset::VisitFields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

RectTransform* LayoutGroup::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Transform* t : transform()->Children()) {
        auto* rt = ComponentCast<RectTransform>(t);
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        bool ignored = false;
        // A disabled ignorer does not count, so its child stays in the layout.
        for (const auto& c : rt->gameObject()->Components())
            if (auto* i = ComponentCast<ILayoutIgnorer>(c.get()); i && c->enabled() && i->ignoreLayout()) ignored = true;
        if (!ignored) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    total_[axis] = {min, preferred, flexible};
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rt ? UIMath::Axis(rt->rect().size(), axis) : 0;
    // With 200 available, 10 padding on each side and 100 of content, the surplus is 80; centred,
    // content starts at 10 + 40 = 50. Content that is too long makes it negative.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    Vector2 anchored = child->anchoredPosition();
    float size = UIMath::Axis(child->sizeDelta(), axis);
    float pivot = UIMath::Axis(child->pivot(), axis);
    // Anchored y grows upwards, hence the minus signs: pos 10, size 100 and pivot 0.5 give x = 60
    // but y = -60.
    UIMath::Axis(anchored, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    child->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    v.Record("padding", padding_);
    v.Field("childAlignment", childAlignment_);
}

}  // namespace engine
