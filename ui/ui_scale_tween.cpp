/*
 * Scales the transform between two stored scales, through a tween passed to the base class's
 * Launch for Show and Hide, or by writing the local scale at once.
 */
#include "ui/ui_scale_tween.h"

#include "engine/tween/transform_shortcuts.h"

ENGINE_REGISTER_COMPONENT(UIScaleTween, "UIScaleTween", UITween)

void UIScaleTween::Awake() {
    if (hideScaleFromNow) hideScale = transform()->localScale();
    if (hideAtFirst) SetHide();
}

void UIScaleTween::ScaleTo(engine::Vector3 end, float seconds, bool show) {
    engine::Tween tween = engine::Tweens::Scale(transform(), end, seconds);
    // A relative showScale of (0.5, 0.5, 0.5) that starts from (1, 1, 1) ends at (1.5, 1.5, 1.5).
    if (isRelated) tween.SetRelative(true);
    Launch(tween, show);
}

void UIScaleTween::Show() { ScaleTo(showScale, tweenShowTime, true); }
void UIScaleTween::Hide() { ScaleTo(hideScale, tweenHideTime, false); }
void UIScaleTween::SetShow() { transform()->SetLocalScale(showScale); }
void UIScaleTween::SetHide() { transform()->SetLocalScale(hideScale); }

void UIScaleTween::VisitFields(engine::FieldVisitor& v) {
    UITween::VisitFields(v);
    v.Field("showScale", showScale);
    v.Field("hideScale", hideScale);
    v.Field("hideScaleFromNow", hideScaleFromNow);
    v.Field("isRelated", isRelated);
}
