/*
 * Places the item at its start angles, then hands LoopingUiAnimation the local rotation tween to
 * the end angles.
 */
#include "ui/rotation_animation.h"

#include "engine/tween/transform_shortcuts.h"

ENGINE_REGISTER_COMPONENT(RotationAnimation, "RotationAnimation", LoopingUiAnimation)

void RotationAnimation::ApplyStart() {
    if (item) item->SetLocalEulerAngles(startValue);
}

engine::Tween RotationAnimation::MakeTween() {
    return engine::Tweens::LocalRotate(item.Get(), endValue, duration, rotateMode);
}

void RotationAnimation::VisitFields(engine::FieldVisitor& v) {
    // Without the base call, the shared delay, duration, ease and loop fields would go unvisited.
    LoopingUiAnimation::VisitFields(v);
    v.Field("item", item);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
    v.Field("rotateMode", rotateMode);
}
