#pragma once
// Clips the children to this object's rectangle without needing a graphic of its own.

#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
