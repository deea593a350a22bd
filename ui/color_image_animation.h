#pragma once
// Steps a graphic through a list of colours, one every timeInterval real seconds, wrapping round.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/graphic.h"

class ColorImageAnimation : public engine::Component {
    ENGINE_COMPONENT(ColorImageAnimation)
public:
    engine::Handle<engine::Graphic> item;
    float timeInterval = 1;
    float timeIntervalLeft = 0;
    int nowColorIndex = -1;
    std::vector<engine::Color> colors;

    void Start() override { timeIntervalLeft = 0; }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
