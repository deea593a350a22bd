/*
 * Turns the transform between two stored Euler rotations, through a tween passed to the base
 * class's Launch for Show and Hide, or at once for SetShow and SetHide. isLocal picks local or
 * world angles for capturing, placing and tweening alike.
 */
#include "ui/ui_rotation_tween.h"

#include "engine/tween/transform_shortcuts.h"

ENGINE_REGISTER_COMPONENT(UIRotationTween, "UIRotationTween", UITween)

void UIRotationTween::Awake() {
    // Captured before SetHide, which then puts the object back at the rotation it already has.
    if (hideRotationFromNow) hideRotation = isLocal ? transform()->localEulerAngles() : transform()->eulerAngles();
    if (hideAtFirst) SetHide();
}

void UIRotationTween::Place(engine::Vector3 euler) {
    if (isLocal)
        transform()->SetLocalEulerAngles(euler);
    else
        transform()->SetEulerAngles(euler);
}

void UIRotationTween::Turn(engine::Vector3 end, float seconds, bool show) {
    // Fast takes the shorter arc: from 350 to 10 degrees it turns 20 degrees forward, not 340
    // back.
    Launch(isLocal ? engine::Tweens::LocalRotate(transform(), end, seconds, engine::RotateMode::Fast)
                   : engine::Tweens::Rotate(transform(), end, seconds, engine::RotateMode::Fast),
           show);
}

void UIRotationTween::Show() { Turn(showRotation, tweenShowTime, true); }
void UIRotationTween::Hide() { Turn(hideRotation, tweenHideTime, false); }
void UIRotationTween::SetShow() { Place(showRotation); }
void UIRotationTween::SetHide() { Place(hideRotation); }

void UIRotationTween::VisitFields(engine::FieldVisitor& v) {
    UITween::VisitFields(v);
    v.Field("showRotation", showRotation);
    v.Field("hideRotation", hideRotation);
    v.Field("hideRotationFromNow", hideRotationFromNow);
    v.Field("isLocal", isLocal);
}
