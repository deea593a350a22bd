#pragma once
// A component on an animator's object that moves the object itself once the animator has advanced
// (each frame, after the animator's step).

namespace engine {

class AnimatorMoveListener {
public:
    virtual ~AnimatorMoveListener() = default;
    virtual void OnAnimatorMove() = 0;
};

}  // namespace engine
