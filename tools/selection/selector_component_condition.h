#pragma once
// Keeps the results whose object has a component of a type (or has none: by default, no collider).

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorComponentCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorComponentCondition)
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;
    void Reset() override;
    void CullResult() override;
    // With 'requireFlag': the object has a component of that type; without: it has none.
    static bool CheckComponentWithRequire(const engine::GameObject* target, const std::string& componentName,
                                          bool requireFlag);
    void VisitFields(engine::FieldVisitor& v) override;
};
