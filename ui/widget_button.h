#pragma once
// A button that pushes its widget, or pops it again when it is already on top, after a delay in
// real time. An optional tab look shows whether the widget is on top.

#include "engine/core/core.h"
#include "ui/three_state_button.h"
#include "ui/widget_push_data.h"

namespace engine {
class Button;
}

namespace Lumisk::Widget {

class WidgetButton : public engine::Component {
    ENGINE_COMPONENT(WidgetButton)
public:
    WidgetButton() { widgetData.id = WidgetName::DailyPanel; }

    bool togglePushAndPopClick = true;
    float actionDelayTime = 0;  // real seconds
    engine::Handle<engine::Button> button;
    engine::Handle<ThreeStateButton> widgetStateItem;
    WidgetPushData widgetData;

    // False without a WidgetManager.
    static bool CheckTopWidget(WidgetName id);
    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPopClick();
    void OnPushClick();

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Lumisk::Widget
