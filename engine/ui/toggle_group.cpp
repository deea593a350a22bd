/*
 * Tracks registered toggles through handles and switches them off by writing their state directly,
 * not through Toggle::Set, which would refuse to turn off the last one and call back into the
 * group.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup", Component)

std::vector<Toggle*> ToggleGroup::Live() const {
    // Working on a copy lets listeners register or unregister toggles during a loop without
    // invalidating it.
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (Toggle* known : Live())
        if (known == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle is gone are dropped here as well; Live merely skips them.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : Live()) {
        if (t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn_) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Live()) {
        if (!t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged_.Invoke(false);
    }
}

}  // namespace engine
