#pragma once
// A selectable that calls its onClick listeners when clicked while interactable.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Event<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;

private:
    Event<> onClick_;
};

}  // namespace engine
