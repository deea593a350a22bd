/*
 * Turns a click into a push or a pop on the widget stack. Awake looks for a button when none is
 * bound, Start subscribes to it, and a click goes through a delayed call before OnButtonClick
 * picks the action. Update meanwhile passes the top-widget test to the optional state item.
 */
#include "ui/widget_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "ui/widget_manager.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(WidgetButton, "Lumisk.Widget.WidgetButton", engine::Component,
                          ENGINE_METHOD(WidgetButton, OnButtonClickWithDelay), ENGINE_METHOD(WidgetButton, OnButtonClick),
                          ENGINE_METHOD(WidgetButton, OnPopClick), ENGINE_METHOD(WidgetButton, OnPushClick))

void WidgetButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void WidgetButton::Start() {
    if (!button) {
        engine::Log::Error("WidgetButton on " + name() + ": no button to listen to");
        return;
    }
    button->onClick().Add(this, [this] { OnButtonClickWithDelay(); });
}

void WidgetButton::Update() {
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

bool WidgetButton::CheckTopWidget(WidgetName id) {
    WidgetManager* manager = WidgetManager::Instance();
    return manager && manager->CheckTopWidget(id);
}

void WidgetButton::OnButtonClickWithDelay() {
    // The lambda holds a handle because the component may be destroyed before the delay ends; the
    // click is then dropped.
    engine::Handle<WidgetButton> self(this);
    engine::Tweens::DelayedCall(
        actionDelayTime,
        [self] {
            if (self) self->OnButtonClick();
        },
        true)
        .SetLink(this);
}

void WidgetButton::OnButtonClick() {
    // With the toggle on, one click pushes the widget and the next, made while it is on top, pops
    // it.
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id))
        OnPopClick();
    else
        widgetData.Push();
}

void WidgetButton::OnPopClick() {
    WidgetManager* manager = WidgetManager::Instance();
    // The size test keeps a click on an empty stack from reaching Pop, which would log an error.
    if (manager && manager->nowStackSize() > 0) manager->Pop(true);
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

void WidgetButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("togglePushAndPopClick", togglePushAndPopClick);
    v.Field("actionDelayTime", actionDelayTime);
    v.Field("button", button);
    v.Field("widgetStateItem", widgetStateItem);
    v.Record("widgetData", widgetData);
}

}  // namespace Lumisk::Widget
