/*
 * Runs the tween's life cycle for derived classes, which supply the target, the start value and
 * the tween itself.
 */
#include "ui/looping_ui_animation.h"

#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(LoopingUiAnimation, "LoopingUiAnimation", engine::Component,
                          ENGINE_METHOD(LoopingUiAnimation, StartTween), ENGINE_METHOD(LoopingUiAnimation, EndTween))

void LoopingUiAnimation::StartTween() {
    // Running tweens are stopped first, so that none of them can move the item off the start value
    // applied next.
    if (const void* target = TweenTarget()) engine::Tweens::Kill(target);
    ApplyStart();
    tween_ = MakeTween();
    if (!tween_) return;
    tween_.SetLoops(loopCount, loopType).SetUpdate(true).SetEase(easeType).SetDelay(delay).SetLink(this);
}

void LoopingUiAnimation::EndTween() { tween_.Kill(false); }

void LoopingUiAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("delay", delay);
    v.Field("duration", duration);
    v.Field("easeType", easeType);
    v.Field("loopCount", loopCount);
    v.Field("loopType", loopType);
}
