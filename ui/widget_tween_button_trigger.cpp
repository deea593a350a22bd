/*
 * Turns pointer click, release and press events into by-name tween calls: each handler compares
 * its event with the configured type, so one trigger reacts to a single kind, and the match runs
 * Trigger, which is also registered as a callable method.
 */
#include "ui/widget_tween_button_trigger.h"

#include "ui/widget_tween.h"

ENGINE_REGISTER_COMPONENT(Lumisk::Widget::UITBtnTrigger, "Lumisk.Widget.UITBtnTrigger", engine::Component,
                          ENGINE_METHOD(Lumisk::Widget::UITBtnTrigger, Trigger))

namespace Lumisk::Widget {

void UITBtnTrigger::Trigger() {
    // A copy: a shown tween may change this trigger's names.
    std::vector<std::string> names = ids;
    // Names play in list order, and one listed twice is played twice.
    for (const std::string& name : names) {
        if (useShow)
            UITween::ShowTween(name, true);
        else
            UITween::HideTween(name, true);
    }
}

void UITBtnTrigger::OnPointerClick(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnClick) Trigger();
}

void UITBtnTrigger::OnPointerUp(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnUp) Trigger();
}

void UITBtnTrigger::OnPointerDown(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnDown) Trigger();
}

void UITBtnTrigger::VisitFields(engine::FieldVisitor& v) {
    v.Field("type", type);
    v.Field("useShow", useShow);
    v.Field("ids", ids);
}

}  // namespace Lumisk::Widget
