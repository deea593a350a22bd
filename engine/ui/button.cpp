#include "engine/ui/button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button, "Button", Selectable)

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
