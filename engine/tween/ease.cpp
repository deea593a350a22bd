/*
 * Turns linear progress into eased progress and converts eases to and from their names. Evaluate
 * settles both ends first, then picks one formula by enum value; the power and bounce families
 * share the small helpers above it. Name and Parse both rely on one table whose index is the
 * enum's numeric value. Nothing here keeps state, so a result depends on the arguments alone.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/mathf.h"

namespace engine::Eases {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;

// Four parabolas with the same curvature, each shifted to its own low point. They meet at 1: the
// first ends at t = 1 / 2.75, where 7.5625 * t * t is 1. At t = 0.5 the second arc applies: t
// becomes about -0.045 and the result is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// InPower mirrored in both axes: for n = 2, t = 0.5 gives 0.75 where InPower gives 0.25.
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes both halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

// Must keep the order of the Ease enum, since Name indexes it by value and Parse casts the index
// back. A new ease needs its entry at the same place, and the size raised.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",       "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",     "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever the formula's rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // Tends to 2^-10, not 0, as t nears 0; the early return above supplies the exact start.
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        // A sine decaying around 1, with a period of 0.3 in t; it first reaches 1 at t = 0.075 and
        // then swings past it.
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
        }
        // Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

std::string_view Name(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // The bounds check keeps a value cast from an unknown number from reading past the table.
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

std::optional<Ease> Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine::Eases
