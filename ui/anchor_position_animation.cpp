/*
 * Gives the looping base its start step, a jump to startValue that does nothing without an item,
 * and its tween, which moves the anchored position to endValue over duration.
 */
#include "ui/anchor_position_animation.h"

#include "engine/tween/ui_shortcuts.h"

ENGINE_REGISTER_COMPONENT(AnchorPositionAnimation, "AnchorPositionAnimation", LoopingUiAnimation)

void AnchorPositionAnimation::ApplyStart() {
    if (item) item->SetAnchoredPosition3D(startValue);
}

engine::Tween AnchorPositionAnimation::MakeTween() {
    return engine::Tweens::AnchorPos3D(item.Get(), endValue, duration);
}

void AnchorPositionAnimation::VisitFields(engine::FieldVisitor& v) {
    LoopingUiAnimation::VisitFields(v);
    v.Field("item", item);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
}
