/*
 * Registers RectMask2D under its name, with Component as its base.
 */
#include "engine/ui/rect_mask_2d.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D, "RectMask2D", Component)

}  // namespace engine
