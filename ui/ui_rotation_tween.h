#pragma once
// A panel that turns the short way between its show and hide Euler angles (local or world).

#include "ui/ui_tween.h"

class UIRotationTween : public UITween {
    ENGINE_COMPONENT(UIRotationTween)
public:
    engine::Vector3 showRotation;
    engine::Vector3 hideRotation;
    bool hideRotationFromNow = false;
    bool isLocal = true;

    void Show() override;
    void Hide() override;
    void SetShow() override;
    void SetHide() override;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Place(engine::Vector3 euler);
    void Turn(engine::Vector3 end, float seconds, bool show);
};
