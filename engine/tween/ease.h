#pragma once
// The named eases of the tween library. Each maps the linear progress of one loop (0..1) to the
// eased progress; In eases start slowly, Out eases end slowly. Back and Elastic overshoot.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,  // the library's default ease (Tweens::defaultEase)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

namespace Eases {
// 0 at 0 and 1 at 1 for every ease; Unset evaluates as Linear (callers resolve it first).
float Evaluate(Ease ease, float t);
// The ease's name as written above ("InOutQuad"); "Unset" for Unset.
std::string_view Name(Ease ease);
// Exact, case-sensitive names; nullopt for anything else.
std::optional<Ease> Parse(std::string_view name);
}  // namespace Eases

}  // namespace engine
