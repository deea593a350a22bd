#pragma once
// A selectable that flips on and off when clicked; its graphic (the check mark) shows while on. In a
// group, turning one on turns the others off.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
