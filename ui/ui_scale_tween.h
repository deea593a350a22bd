#pragma once
// A panel that scales between its show and hide scales; with isRelated the tween adds its target
// to the scale it starts from.

#include "ui/ui_tween.h"

class UIScaleTween : public UITween {
    ENGINE_COMPONENT(UIScaleTween)
public:
    engine::Vector3 showScale;
    engine::Vector3 hideScale;
    bool hideScaleFromNow = false;
    bool isRelated = false;

    void Show() override;
    void Hide() override;
    // Absolute scales, whatever isRelated says.
    void SetShow() override;
    void SetHide() override;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ScaleTo(engine::Vector3 end, float seconds, bool show);
};
