/*
 * Registers VerticalLayoutGroup as a component based on HorizontalOrVerticalLayoutGroup.
 */
#include "engine/ui/vertical_layout_group.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup", HorizontalOrVerticalLayoutGroup)

}  // namespace engine
