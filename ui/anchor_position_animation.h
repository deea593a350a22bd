#pragma once
// Loops a rect transform's anchored position from a start to an end value.

#include "engine/ui/rect_transform.h"
#include "ui/looping_ui_animation.h"

class AnchorPositionAnimation : public LoopingUiAnimation {
    ENGINE_COMPONENT(AnchorPositionAnimation)
public:
    engine::Handle<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const void* TweenTarget() const override { return item.Get(); }
    void ApplyStart() override;
    engine::Tween MakeTween() override;
};
