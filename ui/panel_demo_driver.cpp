/*
 * Times at most one automatic show and one automatic hide from Start, while Toggle flips the
 * tweens on demand. All of these set shown_, so the key reverses whichever came last.
 */
#include "ui/panel_demo_driver.h"

#include "engine/input/input.h"
#include "ui/widget_tween.h"

ENGINE_REGISTER_COMPONENT(PanelDemoDriver, "PanelDemoDriver", engine::Component, ENGINE_METHOD(PanelDemoDriver, Toggle))

using Lumisk::Widget::UITween;

void PanelDemoDriver::Start() {
    started_ = engine::Time::realtimeSinceStartup();
    UITween::SetTweenShow(tweenName);
}

void PanelDemoDriver::Toggle() {
    shown_ = !shown_;
    UITween::ToggleToState(tweenName, shown_, true, false);
}

void PanelDemoDriver::Update() {
    double since = engine::Time::realtimeSinceStartup() - started_;
    // The done flag makes this run once: with showAfter 0.25, a frame at 0.3 s triggers it. An
    // earlier key press does not cancel it.
    if (!showDone_ && showAfter >= 0 && since >= showAfter) {
        showDone_ = true;
        shown_ = true;
        UITween::ShowTween(tweenName, true);
    }
    if (!hideDone_ && hideAfter >= 0 && since >= hideAfter) {
        hideDone_ = true;
        shown_ = false;
        UITween::HideTween(tweenName, true);
    }
    if (engine::Input::GetKeyDown(toggleKey)) Toggle();
}

void PanelDemoDriver::VisitFields(engine::FieldVisitor& v) {
    v.Field("tweenName", tweenName);
    v.Field("showAfter", showAfter);
    v.Field("hideAfter", hideAfter);
    v.Field("toggleKey", toggleKey);
}
