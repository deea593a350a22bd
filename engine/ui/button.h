#pragma once
// A selectable that calls its onClick listeners when clicked while interactable: first the calls
// bound in the scene data ("onClick"), then those added in code.

#include "engine/core/event.h"
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Event<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

    SceneEvent onClickCalls;

private:
    Event<> onClick_;
};

}  // namespace engine
