#pragma once
// A rotation tween: the end is given as Euler angles and reached the way the RotateMode says.

#include <functional>

#include "engine/core/quaternion.h"
#include "engine/tween/tween_core.h"

namespace engine {

class RotationTweener final : public TweenCore {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    RotationTweener(Getter getter, Setter setter, Vector3 endEuler, float seconds, RotateMode mode);

    // Euler degrees the tween turns through in one loop.
    Vector3 change() const { return change_; }

protected:
    void Startup() override;
    void Apply(double fraction, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 endEuler_;
    RotateMode mode_;
    Quaternion startRotation_;
    Vector3 startEuler_;
    Vector3 change_;
};

}  // namespace engine
