/*
 * Filters texts by font name and then by style number, so a text must pass both pairs of lists.
 */
#include "tools/selection/selector_text_condition.h"

#include "engine/ui/text.h"

using namespace engine;

void SelectorTextCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("exceptFonts", exceptFonts);
    v.Field("expectFonts", expectFonts);
    v.Field("exceptFontsStyle", exceptFontsStyle);
    v.Field("expectFontsStyle", expectFontsStyle);
}

void SelectorTextCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Text");
}

void SelectorTextCondition::CullResult() {
    if (!BeginCull()) return;
    // Font names must match whole, with case counting.
    ExceptExpect<Text, std::string>(exceptFonts, expectFonts,
                                    [](Text* t, const std::string& font) { return t->font() == font; });
    // Styles are compared as whole numbers, not as bits: an entry of 1 (bold) does not match a
    // text of style 3 (bold and italic).
    ExceptExpect<Text, int>(exceptFontsStyle, expectFontsStyle,
                            [](Text* t, const int& style) { return static_cast<int>(t->fontStyle()) == style; });
}

ENGINE_REGISTER_COMPONENT(SelectorTextCondition, "SelectorTextCondition", SelectorCondition)
