/*
 * Startup reads the start rotation once and works out the Euler change of one loop; Apply then
 * scales that change and writes a rotation built from the stored start. Since the current rotation
 * is not read back, rounding does not build up from frame to frame.
 */
#include "engine/tween/rotation_tweener.h"

#include "engine/core/mathf.h"

namespace engine {

RotationTweener::RotationTweener(Getter getter, Setter setter, Vector3 endEuler, float seconds, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), mode_(mode) {
    duration = seconds;
}

void RotationTweener::Startup() {
    startRotation_ = getter_();
    startEuler_ = startRotation_.EulerAngles();
    bool added = mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd;
    if (relative || added) {
        change_ = endEuler_;
    } else if (mode_ == RotateMode::Fast) {
        // Each axis takes its short way round: from 350 to 10 degrees is a change of 20, where the
        // FastBeyond360 branch below gives -340.
        change_ = {Mathf::DeltaAngle(startEuler_.x, endEuler_.x), Mathf::DeltaAngle(startEuler_.y, endEuler_.y),
                   Mathf::DeltaAngle(startEuler_.z, endEuler_.z)};
    } else {
        change_ = endEuler_ - startEuler_;
    }
}

void RotationTweener::Apply(double fraction, int loopIndex) {
    // Whole loops already turned are added: with a change of 90, loop index 2 and eased progress
    // 0.5, the turn is 225 degrees.
    float steps = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    Vector3 turned = change_ * (steps + Eased(fraction));
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: setter_(Quaternion::Euler(startEuler_ + turned)); break;
        // The multiplication order picks the axes: the turn on the left acts about the outer axes,
        // on the right about the object's own.
        case RotateMode::WorldAxisAdd: setter_(Quaternion::Euler(turned) * startRotation_); break;
        case RotateMode::LocalAxisAdd: setter_(startRotation_ * Quaternion::Euler(turned)); break;
    }
}

}  // namespace engine
