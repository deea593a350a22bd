/*
 * Resizes its own object during the layout passes, width in the x pass and height in the y pass,
 * so the height is measured at the width already set.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter", Component)

void ContentSizeFitter::Fit(int axis) {
    auto* rt = ComponentCast<RectTransform>(transform());
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis keeps the size it has.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast relies on RectTransform::Axis numbering its values like axis, with 0 for
    // horizontal.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit_);
    v.Field("verticalFit", verticalFit_);
}

}  // namespace engine
