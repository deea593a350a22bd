#pragma once
// Scene-wide drawing settings: the ambient light the lit shaders add, and the sky colour cameras
// that clear to the skybox show.

#include "engine/core/vector.h"

namespace engine {

struct RenderSettings {
    static inline Color ambientLight{0.42f, 0.45f, 0.52f, 1};
    static inline Color skyColor{0.55f, 0.74f, 0.92f, 1};
    static void Reset() {
        ambientLight = {0.42f, 0.45f, 0.52f, 1};
        skyColor = {0.55f, 0.74f, 0.92f, 1};
    }
};

}  // namespace engine
