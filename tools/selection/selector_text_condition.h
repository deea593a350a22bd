#pragma once
// Narrows UI texts by their font and font style.

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorTextCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTextCondition)
public:
    // Fonts by name.
    std::vector<std::string> exceptFonts;
    std::vector<std::string> expectFonts;
    // Font styles: normal 0, bold 1, italic 2, bold and italic 3.
    std::vector<int> exceptFontsStyle;
    std::vector<int> expectFontsStyle;
    void Reset() override;
    void CullResult() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
