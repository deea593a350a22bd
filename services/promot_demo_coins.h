#pragma once
// The promotion test scene's coin counter: the player's coins, so a claim on the offer wall is
// seen to pay.

#include "engine/core/core.h"
#include "engine/ui/text.h"

class PromotDemoCoins : public engine::Component {
    ENGINE_COMPONENT(PromotDemoCoins)
public:
    void Update() override;

private:
    int shown_ = -1;
};
