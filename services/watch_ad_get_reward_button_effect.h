#pragma once
// Makes a reward button pulse, and grow while it is pressed; moves in game time.

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"

class WatchAdGetRewardButtonEffect : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(WatchAdGetRewardButtonEffect)
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    float animteValue = 0.1f;
    float clickvalue = 0.1f;
    float nowValue = 1;
    int nowDir = 1;
    int clickDir = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // The same for the sprite toolkit's buttons, which send these by name.
    void OnDown();
    void OnUp();
};
