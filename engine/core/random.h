#pragma once
// The one random source of the game; seeded from the command line so runs repeat.

#include <cstdint>

namespace engine::Random {

void InitState(std::uint32_t seed);
float value();                        // [0, 1]
float Range(float min, float max);    // [min, max]
int Range(int min, int max);          // [min, max), min when max <= min

}  // namespace engine::Random
