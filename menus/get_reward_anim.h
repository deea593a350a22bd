#pragma once
// The "+N" fly-up of a coin reward: a copy of a text rises and then fades, on real time, and is removed.

#include "engine/core/core.h"

class GetRewardAnim : public engine::Component {
    ENGINE_COMPONENT(GetRewardAnim)
public:
    static constexpr float kRiseShare = 0.8f, kFadeShare = 0.2f;

    engine::Handle<engine::Transform> targetText;
    float animTime = 2;
    float moveOffset = 40;

    // The copy, or null when there is no text to copy.
    engine::GameObject* PlayAnim();

    void VisitFields(engine::FieldVisitor& v) override;
};
