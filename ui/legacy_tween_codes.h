#pragma once
// The ease and update codes that older scene components store; TweenAdditionExtensity turns them
// into the tween library's ease and update mode.

#include <cstdint>
#include <string_view>

enum class LegacyEaseType : std::int32_t {
    Linear = 0,
    EaseInSine = 1, EaseOutSine = 2, EaseInOutSine = 3,
    EaseInQuad = 4, EaseOutQuad = 5, EaseInOutQuad = 6,
    EaseInCubic = 7, EaseOutCubic = 8, EaseInOutCubic = 9,
    EaseInQuart = 10, EaseOutQuart = 11, EaseInOutQuart = 12,
    EaseInQuint = 13, EaseOutQuint = 14, EaseInOutQuint = 15,
    EaseInExpo = 16, EaseOutExpo = 17, EaseInOutExpo = 18,
    EaseInCirc = 19, EaseOutCirc = 20, EaseInOutCirc = 21,
    EaseInElastic = 22, EaseOutElastic = 23, EaseInOutElastic = 24,
    EaseInBack = 25, EaseOutBack = 26, EaseInOutBack = 27,
    EaseInBounce = 28, EaseOutBounce = 29, EaseInOutBounce = 30,
    AnimationCurve = 31,
    EaseInStrong = 32, EaseOutStrong = 33, EaseInOutStrong = 34,
};

enum class LegacyUpdateType : std::int32_t {
    Normal = 0,
    Late = 1,
    Fixed = 2,
    TimeScaleIndependent = 3,
};

// The member's name ("EaseOutBack"); empty for a number that is no member.
std::string_view LegacyEaseName(LegacyEaseType ease);
