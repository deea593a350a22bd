#pragma once
// A tab button's look: a selection highlight while chosen and a notification dot while not.

#include "engine/core/core.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Lumisk::Widget {

class ThreeStateButton : public engine::Component {
    ENGINE_COMPONENT(ThreeStateButton)
public:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> redPoint;          // the image of the child "RedPoint"
    engine::Handle<engine::GameObject> selectedObj;  // the child "SelectedImage"
    bool choosed = false;

    void SetChoosed(bool setChoosed);
    void SetResPoint(bool setEnable);
    // Switched only when it differs.
    void SetLight(bool isLight);
    void VirtualFirstButtonClick() {}

    // Fields the scene leaves empty are taken from the object and its children; what is not
    // there is reported once and skipped.
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Lumisk::Widget
