#pragma once
// The physics scene's global settings, kept apart from the world so they hold before any body
// exists. Reset between engine sessions.

#include <array>
#include <cstdint>

#include "engine/core/vector.h"

namespace engine {

struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    std::array<std::uint32_t, 32> ignoredLayers{};  // bit b of entry a: layers a and b ignore each other

    static PhysicsSettings& Get();
    void Reset() { *this = PhysicsSettings{}; }
    bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (ignoredLayers[static_cast<std::size_t>(a)] & (1u << b)) == 0;
    }
};

}  // namespace engine
