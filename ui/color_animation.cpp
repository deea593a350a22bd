/*
 * Tweens a single float, currentValue, and gives the graphic the gradient's colour at each new
 * value, so the colours passed through are the gradient's own.
 */
#include "ui/color_animation.h"

#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(ColorAnimation, "ColorAnimation", LoopingUiAnimation)

void ColorAnimation::FreshColor() {
    if (item) item->SetColor(colorGradient.Evaluate(currentValue));
}

void ColorAnimation::ApplyStart() {
    currentValue = startValue;
    FreshColor();
}

engine::Tween ColorAnimation::MakeTween() {
    // The tween works through two lambdas that name no object, so SetTarget ties it to this
    // component.
    return engine::Tweens::To([this] { return currentValue; },
                              [this](float value) {
                                  currentValue = value;
                                  FreshColor();
                              },
                              endValue, duration)
        .SetTarget(static_cast<const engine::Object*>(this));
}

void ColorAnimation::VisitFields(engine::FieldVisitor& v) {
    LoopingUiAnimation::VisitFields(v);
    v.Field("item", item);
    v.Field("currentValue", currentValue);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
    v.Record("colorGradient", colorGradient);
}
