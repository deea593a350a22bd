#pragma once
// Narrows results by words of their object's tag and by its layer.

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorTagAndLayerCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTagAndLayerCondition)
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    engine::LayerMask exceptLayers;
    engine::LayerMask expectLayers;
    void CullResult() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
