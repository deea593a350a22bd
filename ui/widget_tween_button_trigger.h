#pragma once
// Shows or hides the widget tweens of the given names when the pointer clicks, is released or is
// pressed on its UI element.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"

namespace Lumisk::Widget {

class UITBtnTrigger : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
    ENGINE_COMPONENT(UITBtnTrigger)
public:
    enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    void Trigger();

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Lumisk::Widget
