/*
 * Compares each image's sprite name with the two lists, exactly and with case counting.
 */
#include "tools/selection/selector_image_condition.h"

#include "engine/ui/image.h"

using namespace engine;

void SelectorImageCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("exceptSprites", exceptSprites);
    v.Field("expectSprites", expectSprites);
}

void SelectorImageCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Image");
}

void SelectorImageCondition::CullResult() {
    if (!BeginCull()) return;
    ExceptExpect<Image, std::string>(exceptSprites, expectSprites, [](Image* image, const std::string& sprite) {
        // An image without a sprite reads as an empty name. The lists are passed unfiltered so
        // that an empty entry can select such images.
        return (image->sprite() ? image->sprite()->name : std::string()) == sprite;
    });
}

ENGINE_REGISTER_COMPONENT(SelectorImageCondition, "SelectorImageCondition", SelectorCondition)
