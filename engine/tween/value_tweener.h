#pragma once
// Tweens of a plain value (float, Vector2, Vector3, Color) read through a getter and written
// through a setter. The start is read when the delay ends; a relative end is added to it then.

#include <functional>

#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace tween_math {
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, float s) { return a * s; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector2 Mul(Vector2 a, float s) { return a * s; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Vector3 Mul(Vector3 a, float s) { return a * s; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace tween_math

template <typename T>
class ValueTweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Getter getter, Setter setter, T endValue, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {
        duration = seconds;
    }

    T startValue() const { return start_; }
    T change() const { return change_; }

protected:
    void Startup() override {
        start_ = getter_();
        change_ = relative ? endValue_ : tween_math::Sub(endValue_, start_);
    }
    void Apply(double fraction, int loopIndex) override {
        using namespace tween_math;
        // Incremental loops carry on from the end of the previous loop.
        float steps = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        setter_(Add(start_, Mul(change_, steps + Eased(fraction))));
    }

private:
    Getter getter_;
    Setter setter_;
    T endValue_;
    T start_{};
    T change_{};
};

}  // namespace engine
