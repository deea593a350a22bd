#pragma once
// A scale pulse that runs on real time (it keeps pulsing in pauses) until its object ends, and a
// one-shot rescale.

#include "engine/core/core.h"
#include "engine/tween/tween_options.h"

class TweenScale2 : public engine::Component {
    ENGINE_COMPONENT(TweenScale2)
public:
    bool autoPlay = true;
    engine::Vector3 targetScale{1, 1, 1};
    float duration = 0.5f;
    bool isRelactive = true;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    bool isLoop = true;

    void DoChangeScale(engine::Vector3 target, float time);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
