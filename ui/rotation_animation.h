#pragma once
// Loops a transform's local rotation from start to end Euler angles, turning as rotateMode says.

#include "engine/ui/rect_transform.h"
#include "ui/looping_ui_animation.h"

class RotationAnimation : public LoopingUiAnimation {
    ENGINE_COMPONENT(RotationAnimation)
public:
    engine::Handle<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;
    engine::RotateMode rotateMode = engine::RotateMode::Fast;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const void* TweenTarget() const override { return item.Get(); }
    void ApplyStart() override;
    engine::Tween MakeTween() override;
};
