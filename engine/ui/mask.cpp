/*
 * Registers Mask under its name, with Component as its base.
 */
#include "engine/ui/mask.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask, "Mask", Component)

}  // namespace engine
