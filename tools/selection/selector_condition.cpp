/*
 * Links a condition to a selector and gives the conditions their common steps: find the selector,
 * search again if asked, drop dead results, then filter.
 */
#include "tools/selection/selector_condition.h"

using namespace engine;

void SelectorCondition::VisitFields(FieldVisitor& v) { v.Field("targetSelector", targetSelector); }

void SelectorCondition::Reset() { targetSelector = Handle<SceneObjectSelector>(GetComponent<SceneObjectSelector>()); }

void SelectorCondition::SetSelectorType(const char* typeName) {
    // Has no effect without a selector, so a derived Reset must call the base Reset first.
    if (SceneObjectSelector* s = targetSelector.Get()) s->targetTypeName = typeName;
}

void SelectorCondition::CullResultWithResearch() {
    // The search refills the list and undoes what other conditions removed; to chain conditions,
    // call CullResult on the later ones.
    if (SceneObjectSelector* s = targetSelector.Get()) s->SearchType();
    CullResult();
}

SceneObjectSelector* SelectorCondition::BeginCull() {
    SceneObjectSelector* s = targetSelector.Get();
    if (!s) return nullptr;
    std::erase_if(s->results, [](const Handle<Component>& h) { return !h; });
    return s;
}

ENGINE_REGISTER_COMPONENT(SelectorCondition, "SelectorCondition", engine::Component,
                          ENGINE_METHOD(SelectorCondition, CullResultWithResearch),
                          ENGINE_METHOD(SelectorCondition, CullResult))
ENGINE_REGISTER_COMPONENT(SelectorEditorFlagCondition, "SelectorEditorFlagCondition", SelectorCondition)
