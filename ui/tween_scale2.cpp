/*
 * Starts a linear scale tween on the object's own transform if autoPlay is set, and a separate
 * one-shot tween on each DoChangeScale call.
 */
#include "ui/tween_scale2.h"

#include "engine/tween/transform_shortcuts.h"

ENGINE_REGISTER_COMPONENT(TweenScale2, "TweenScale2", engine::Component)

void TweenScale2::Start() {
    if (!autoPlay) return;
    // With isRelactive the target is added to the starting scale: from (1, 1, 1), a target of (1,
    // 1, 1) ends at (2, 2, 2). A loop count of -1 repeats without end.
    engine::Tweens::Scale(transform(), targetScale, duration)
        .SetLoops(isLoop ? -1 : 1, loopType)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetRelative(isRelactive);
}

void TweenScale2::DoChangeScale(engine::Vector3 target, float time) {
    engine::Tweens::Scale(transform(), target, time).SetUpdate(true);
}

void TweenScale2::VisitFields(engine::FieldVisitor& v) {
    v.Field("autoPlay", autoPlay);
    v.Field("targetScale", targetScale);
    v.Field("duration", duration);
    v.Field("isRelactive", isRelactive);
    v.Field("loopType", loopType);
    v.Field("isLoop", isLoop);
}
