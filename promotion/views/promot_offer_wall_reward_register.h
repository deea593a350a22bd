#pragma once
// Hands the offer wall's reward to the game: while enabled it listens to the wall's reward event
// and raises its own scene-bound event with the total, as decimal text, for a one-int operation
// such as Main.ChangeCoin. One per scene: two would pay twice.

#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/core/scene_text_event.h"

namespace PromotSystem {

class PromotOfferWallRewardRegister : public engine::Component {
    ENGINE_COMPONENT(PromotOfferWallRewardRegister)
public:
    engine::SceneTextEvent OnOfferWallRewardEvent;

    void ReceiveOfferReward(int value);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override { OnOfferWallRewardEvent.VisitFields(v, "OnOfferWallRewardEvent"); }

private:
    engine::Event<int>::Id listener_ = 0;
};

}  // namespace PromotSystem
