/*
 * Holds the settings that the panel tweens share and applies them to a tween built by a subclass.
 * Start calls Show when autoPlay is set; a subclass's Show or Hide passes its tween to Launch,
 * whose completion calls the virtual TweenOver.
 */
#include "ui/ui_tween.h"

#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(UITween, "UITween", engine::Component, ENGINE_METHOD(UITween, Show),
                          ENGINE_METHOD(UITween, Hide), ENGINE_METHOD(UITween, SetShow), ENGINE_METHOD(UITween, SetHide))

void UITween::Start() {
    if (autoPlay) Show();
}

void UITween::Launch(engine::Tween tween, bool show) {
    isTweening = true;
    if (!tween) return;
    TweenAdditionExtensity::SetLegacyEase(tween, show ? ShowEaseType : HideEaseType);
    tween.SetDelay(show ? showDelayTime : hideDelayTime);
    TweenAdditionExtensity::SetLegacyUpdate(tween, updateType);
    // The callback captures a raw this and relies on the link, which ends the tween together with
    // this component.
    tween.SetLink(this).OnComplete([this] { TweenOver(); });
}

void UITween::VisitFields(engine::FieldVisitor& v) {
    v.Field("tweenName", tweenName);
    v.Field("tweenShowTime", tweenShowTime);
    v.Field("tweenHideTime", tweenHideTime);
    v.Field("showDelayTime", showDelayTime);
    v.Field("hideDelayTime", hideDelayTime);
    v.Field("ShowEaseType", ShowEaseType);
    v.Field("HideEaseType", HideEaseType);
    v.Field("updateType", updateType);
    v.Field("hideAtFirst", hideAtFirst);
    v.Field("isTweening", isTweening);
    v.Field("autoPlay", autoPlay);
}
