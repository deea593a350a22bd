/*
 * Applies the tag words first and then the two layer masks to the object of each result. An object
 * on a layer in both masks is removed.
 */
#include "tools/selection/selector_tag_and_layer_condition.h"

using namespace engine;

void SelectorTagAndLayerCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("exceptTags", exceptTags);
    v.Field("expectTags", expectTags);
    v.Field("exceptLayers", exceptLayers);
    v.Field("expectLayers", expectLayers);
}

void SelectorTagAndLayerCondition::CullResult() {
    if (!BeginCull()) return;
    // Tags match by part and with case: "Road" also matches "RoadSign", but not "road".
    ExceptExpect<Component, std::string>(NonEmpty(exceptTags), expectTags, [](Component* c, const std::string& word) {
        return c->gameObject()->tag().find(word) != std::string::npos;
    });
    // A mask of 0 means the step is off. Without this test an empty expectLayers would contain no
    // layer and remove every result.
    if (exceptLayers.value != 0)
        RemoveWhere<Component>([this](Component* c) { return exceptLayers.Contains(c->gameObject()->layer()); });
    if (expectLayers.value != 0)
        RemoveWhere<Component>([this](Component* c) { return !expectLayers.Contains(c->gameObject()->layer()); });
}

ENGINE_REGISTER_COMPONENT(SelectorTagAndLayerCondition, "SelectorTagAndLayerCondition", SelectorCondition)
