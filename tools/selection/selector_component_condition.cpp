/*
 * Tests the object that owns each result, not the result itself, so a search for one type can be
 * narrowed by the presence of another. The test is a static function that other code can call
 * without a selector.
 */
#include "tools/selection/selector_component_condition.h"

using namespace engine;

void SelectorComponentCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("targetComponentName", targetComponentName);
    v.Field("expectComponent", expectComponent);
}

void SelectorComponentCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Transform");
}

bool SelectorComponentCondition::CheckComponentWithRequire(const GameObject* target, const std::string& componentName,
                                                           bool requireFlag) {
    // A null target counts as having no component, so it passes when requireFlag is false.
    bool has = target && target->GetComponent(componentName) != nullptr;
    return requireFlag ? has : !has;
}

void SelectorComponentCondition::CullResult() {
    if (!BeginCull()) return;
    RemoveWhere<Component>([this](Component* c) {
        return !CheckComponentWithRequire(c->gameObject(), targetComponentName, expectComponent);
    });
}

ENGINE_REGISTER_COMPONENT(SelectorComponentCondition, "SelectorComponentCondition", SelectorCondition)
