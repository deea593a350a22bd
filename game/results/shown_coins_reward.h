#pragma once
// Pays coins for a watched video: a fraction of the number a text shows. Stands in for the
// menus' coin rewards, which also animate the payout; bound in the scene to a video button's
// "OnReward", it pays at once and switches that button off so the reward is taken only once.

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"

class ShownCoinsReward : public engine::Component {
    ENGINE_COMPONENT(ShownCoinsReward)
public:
    engine::Handle<engine::TextMesh> TargetText;

    // Credits the shown number times 'pesent', cut toward zero; a text without a number pays 0.
    void CoinRewardWithAnim(float pesent);
    // The whole number a text shows ("+300" reads 300), 0 when it shows none.
    static int ShownNumber(const std::string& text);

    void VisitFields(engine::FieldVisitor& v) override;
};
