#pragma once
// Narrows results by their object's name and its parent's, ignoring case.

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorNameCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorNameCondition)
public:
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    void CullResult() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
