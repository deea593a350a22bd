#pragma once
// Loops a position along a colour gradient and gives the graphic the colour found there.

#include "engine/core/gradient.h"
#include "engine/ui/graphic.h"
#include "ui/looping_ui_animation.h"

class ColorAnimation : public LoopingUiAnimation {
    ENGINE_COMPONENT(ColorAnimation)
public:
    engine::Handle<engine::Graphic> item;
    float currentValue = 0;
    float startValue = 0;
    float endValue = 0;
    engine::Gradient colorGradient;

    // Nothing without an item.
    void FreshColor();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const void* TweenTarget() const override { return this; }
    void ApplyStart() override;
    engine::Tween MakeTween() override;
};
