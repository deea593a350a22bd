#pragma once
// A typewriter reveal: the text shows the first characters of tipInfo, as many as the tweened
// length says.

#include <string>

#include "engine/ui/text.h"
#include "ui/looping_ui_animation.h"

class TextAnimation : public LoopingUiAnimation {
    ENGINE_COMPONENT(TextAnimation)
public:
    engine::Handle<engine::Text> item;
    std::string tipInfo;
    float currentLength = 0;
    float startValue = 0;
    float endValue = 0;

    void FreshText();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const void* TweenTarget() const override { return this; }
    void ApplyStart() override;
    engine::Tween MakeTween() override;
};
