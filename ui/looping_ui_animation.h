#pragma once
// Base of the designer's looping UI animations: one tween from a start to an end value on real
// time, restarted by StartTween (also before the first frame) and stopped by EndTween or the
// component's end, so it never outlives the component.

#include "engine/core/core.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_options.h"

class LoopingUiAnimation : public engine::Component {
    ENGINE_COMPONENT(LoopingUiAnimation)
public:
    float delay = 0;
    float duration = 1;
    engine::Ease easeType = engine::Ease::Linear;
    int loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Restart;

    void StartTween();
    void EndTween();

    void Start() override { StartTween(); }
    void OnDestroy() override { EndTween(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // What running tweens to stop first (the animated item, or this component for float tweens).
    virtual const void* TweenTarget() const = 0;
    virtual void ApplyStart() = 0;
    // The tween to the end value, or an empty handle when there is nothing to animate.
    virtual engine::Tween MakeTween() = 0;

private:
    engine::Tween tween_;
};
