#pragma once
// One entry of a drop-down list (and its select box): a text, a tick shown while it is on, and
// an event raised when it is toggled.

#include <string>

#include "engine/core/core.h"
#include "engine/core/scene_event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Lumisk::Widget {

class DropDownItemElement : public engine::Component {
    ENGINE_COMPONENT(DropDownItemElement)
public:
    engine::Handle<engine::Image> checkImage;
    engine::Handle<engine::Text> elementText;
    engine::SceneEvent toggleEvent;

    engine::RectTransform* elementRect();
    engine::Vector2 size();

    std::string text() const;
    void SetText(const std::string& value);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void Toggle(bool flag) { SetIsOn(flag); }
    void Toggle();
    void ToggleEvent();
    void SetToggleWithoutEvent(bool targetFlag);
    void UpdateState();
    bool Equals(const std::string& value) const { return text() == value; }
    bool Equals(const DropDownItemElement& element) const { return text() == element.text(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Handle<engine::RectTransform> elementRect_;
    bool isOn_ = true;
};

}  // namespace Lumisk::Widget
