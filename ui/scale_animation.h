#pragma once
// Loops a transform's local scale from a start to an end value.

#include "engine/ui/rect_transform.h"
#include "ui/looping_ui_animation.h"

class ScaleAnimation : public LoopingUiAnimation {
    ENGINE_COMPONENT(ScaleAnimation)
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
