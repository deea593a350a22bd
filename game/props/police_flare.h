#pragma once
// The police light's flare, pulsing between its own colour and blue for as long as it lives.

#include "engine/core/core.h"
#include "engine/render/lens_flare.h"

class PoliceFlare : public engine::Component {
    ENGINE_COMPONENT(PoliceFlare)
public:
    static constexpr float kPulseSeconds = 0.5f;

    engine::Handle<engine::LensFlare> light;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
