/*
 * Holds an on/off state, shows it through a graphic's tint and keeps it in step with an optional
 * group. Clicks and both setters pass through Set, while the group switches its other toggles off
 * by writing their state directly.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle, "Toggle", Selectable)

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetTint({1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

void Toggle::SetGraphic(Graphic* g) {
    // A graphic released while the toggle is off would otherwise stay transparent.
    if (Graphic* old = graphic_.Get(); old && old != g) old->SetTint(Color::White());
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    // A disabled toggle only remembers the group; OnEnable registers it.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on in a group that needs one stays on.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    // The state changes before any event, so listeners read the new value; the others' off events
    // come before this toggle's own.
    isOn_ = on;
    ShowGraphic();
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // Enabling settles the group silently.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", isOn_);
    v.Field("graphic", graphic_);
    v.Field("group", group_);
}

}  // namespace engine
