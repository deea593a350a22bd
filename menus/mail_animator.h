#pragma once
// A level entry's envelope: shown at full scale or hidden at scale 0; showing it slides its letter out.

#include "engine/core/core.h"

class MailAnimator : public engine::Component {
    ENGINE_COMPONENT(MailAnimator)
public:
    static inline const engine::Vector3 kPaperIn{-0.4015472f, 0, -0.0198487f};
    static inline const engine::Vector3 kPaperOut{-0.565f, 0, -0.012f};
    static constexpr float kSlideSeconds = 0.5f;

    engine::Handle<engine::Transform> paper;

    void Show();
    void Hide();
    void VisitFields(engine::FieldVisitor& v) override { v.Field("paper", paper); }
};
