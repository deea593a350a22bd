/*
 * Registers the row layout group as a component under its base class.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup", HorizontalOrVerticalLayoutGroup)

}  // namespace engine
