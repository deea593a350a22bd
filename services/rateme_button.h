#pragma once
// A plain button that opens the game's rate page.

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"

class RatemeButton : public engine::Component, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(RatemeButton)
public:
    void OnPointerUp(engine::PointerEventData& e) override;
    static void ShowGameRatePage();
};
