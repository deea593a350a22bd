#pragma once
// Narrows UI images by the sprite they show.

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorImageCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorImageCondition)
public:
    // Sprites by name; an empty name stands for an image without a sprite.
    std::vector<std::string> exceptSprites;
    std::vector<std::string> expectSprites;
    void Reset() override;
    void CullResult() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
