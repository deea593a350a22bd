/*
 * Gives controls a shared state and tint, driven by pointer and selection events. No state is
 * stored: three flags, the interactable setting and the canvas groups are combined on each
 * request, so there is nothing to keep in step. A derived class that overrides a lifecycle method
 * or VisitFields has to call the base version to keep this behaviour, as Scrollbar does.
 */
#pragma once
// Base of the interactive controls: interactable (and allowed by the canvas groups above it), a
// state that follows the pointer (normal, highlighted, pressed, selected, disabled), and a colour
// tint of its target graphic for each state.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// One tint for each selection state, with components as fractions: 200 / 255 is about 0.78. The
// defaults darken the graphic slightly, and the disabled colour also makes it about half
// transparent.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
    Color pressedColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
    Color selectedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
    Color disabledColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
    float colorMultiplier = 1;
    void VisitFields(FieldVisitor& v);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable)
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    // Stored without redrawing; the next ApplyState shows it, at the latest in LateUpdate while
    // the control is running. The same goes for SetColors.
    void SetTransition(Transition t) { transition_ = t; }
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    SelectionState currentSelectionState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void VisitFields(FieldVisitor& v) override;

protected:
    // For derived classes that change something the state depends on and want the tint to follow
    // at once.
    void ApplyState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Handle<Graphic> targetGraphic_;
    ColorBlock colors_;
    // Raw input, recorded even while the control is not interactable, so the right state shows as
    // soon as it becomes interactable again.
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
