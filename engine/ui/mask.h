#pragma once
// Clips the children to the rectangle of this object (as a screen rectangle). The object's own
// graphic is drawn only with showMaskGraphic.

#include "engine/core/component.h"

namespace engine {

class Mask : public Component {
    ENGINE_COMPONENT(Mask)
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    void VisitFields(FieldVisitor& v) override { v.Field("showMaskGraphic", showMaskGraphic_); }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
