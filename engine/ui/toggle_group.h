#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff the one on may be turned off, leaving none.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
    ENGINE_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    void VisitFields(FieldVisitor& v) override { v.Field("allowSwitchOff", allowSwitchOff_); }

private:
    std::vector<Toggle*> Live() const;
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
