#include "game/hud/mini_map.h"

ENGINE_REGISTER_COMPONENT(MiniMap, "MiniMap", engine::Component)
