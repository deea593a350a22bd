/*
 * Tracks pointer and selection flags and turns them into one state and one tint. The event
 * handlers change a flag and call ApplyState, which works out the state afresh and colours the
 * target graphic. LateUpdate repeats that call, so changes that arrive without an event show up as
 * well.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable, "Selectable", Component)

void ColorBlock::VisitFields(FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("highlightedColor", highlightedColor);
    v.Field("pressedColor", pressedColor);
    v.Field("selectedColor", selectedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("colorMultiplier", colorMultiplier);
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order decides when several flags are set. A control that is held down shows Pressed
    // until the pointer leaves it, and again when it returns; a selected control under the pointer
    // shows Selected, not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    if (transition_ != Transition::ColorTint) {
        // White leaves no tint behind from an earlier ColorTint setting.
        g->SetTint(Color::White());
        return;
    }
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
        case SelectionState::Normal: break;
    }
    float m = colors_.colorMultiplier;
    // The multiplier scales alpha too: 0.5 turns the default disabled alpha of about 0.5 into
    // 0.25.
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::Awake() {
    // A graphic that is already set is kept; otherwise one on the same object is used.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Exit, up or deselect events may not arrive while disabled, and a flag left set would show a
    // stale state later. The tint is reset directly because ApplyState would choose a state
    // colour.
    pointerInside_ = pointerDown_ = selected_ = false;
    if (Graphic* g = targetGraphic_.Get()) g->SetTint(Color::White());
}

// Canvas groups above can change at any time; the tint follows them.
void Selectable::LateUpdate() { ApplyState(); }

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}
void Selectable::OnSelect() {
    selected_ = true;
    ApplyState();
}
void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState();
}

void Selectable::VisitFields(FieldVisitor& v) {
    // The pointer and selection flags are left out, being state of the moment and not settings.
    v.Field("interactable", interactable_);
    v.Field("transition", transition_);
    v.Field("targetGraphic", targetGraphic_);
    v.Record("colors", colors_);
}

}  // namespace engine
