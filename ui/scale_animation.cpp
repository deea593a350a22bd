/*
 * Sets the item's start scale and builds the scale tween that LoopingUiAnimation then configures
 * and loops.
 */
#include "ui/scale_animation.h"

#include "engine/tween/transform_shortcuts.h"

ENGINE_REGISTER_COMPONENT(ScaleAnimation, "ScaleAnimation", LoopingUiAnimation)

void ScaleAnimation::ApplyStart() {
    if (item) item->SetLocalScale(startValue);
}

engine::Tween ScaleAnimation::MakeTween() { return engine::Tweens::Scale(item.Get(), endValue, duration); }

void ScaleAnimation::VisitFields(engine::FieldVisitor& v) {
    // Keeps the inherited timing and loop fields among the visited ones.
    LoopingUiAnimation::VisitFields(v);
    v.Field("item", item);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
}
