#pragma once
// Scrolls a texture (and its bump map) of one of its renderer's materials at a steady rate.

#include <string>

#include "engine/core/core.h"

class ScrollingUVs : public engine::Component {
    ENGINE_COMPONENT(ScrollingUVs)
public:
    int materialIndex = 0;
    engine::Vector2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    bool ScrollBump = true;
    std::string bumpName = "_BumpMap";
    engine::Vector2 uvOffset;

    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool reportedBadIndex_ = false;
};
