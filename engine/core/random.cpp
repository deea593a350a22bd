/*
 * Draws numbers from one shared generator with a fixed starting seed, so each draw affects those
 * after it and InitState restarts the sequence.
 */
#include "engine/core/random.h"

#include <random>

namespace engine::Random {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(12345);
    return engine;
}
}  // namespace

void InitState(std::uint32_t seed) { Engine().seed(seed); }

float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }

float Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

}  // namespace engine::Random
