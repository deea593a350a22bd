/*
 * Registers the component and passes its fields to the visitor under fixed names; the stored
 * numbers go through unchanged, including a negative that leaves a size to others.
 */
#include "engine/ui/layout_element.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement, "LayoutElement", Component)

void LayoutElement::VisitFields(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout_);
    v.Field("minWidth", minWidth_);
    v.Field("minHeight", minHeight_);
    v.Field("preferredWidth", preferredWidth_);
    v.Field("preferredHeight", preferredHeight_);
    v.Field("flexibleWidth", flexibleWidth_);
    v.Field("flexibleHeight", flexibleHeight_);
    v.Field("layoutPriority", layoutPriority_);
}

}  // namespace engine
