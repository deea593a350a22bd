/*
 * Checks the parent's name first, then the object's own, each by a search for words anywhere in
 * the name. Both sides are put in upper case before comparing, so "wall" matches "OldWall_2".
 */
#include "tools/selection/selector_name_condition.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {
std::string Upper(std::string s) {
    // The cast matters: toupper is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
    return Upper(text).find(Upper(word)) != std::string::npos;
}
}  // namespace

void SelectorNameCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("parentKeyWords", parentKeyWords);
    v.Field("selfExceptWords", selfExceptWords);
    v.Field("selfExpectWords", selfExpectWords);
}

void SelectorNameCondition::CullResult() {
    if (!BeginCull()) return;
    if (!parentKeyWords.empty()) {
        RemoveWhere<Component>([this](Component* c) {
            GameObject* parent = c->gameObject()->ParentObject();
            // An object without a parent is kept, whatever the parent words say.
            if (!parent) return false;
            return std::none_of(parentKeyWords.begin(), parentKeyWords.end(),
                                [&](const std::string& w) { return ContainsIgnoringCase(parent->name(), w); });
        });
    }
    // Exclusion runs first and wins: with "old" excluded and "wall" expected, "OldWall_2" goes.
    ExceptExpect<Component, std::string>(NonEmpty(selfExceptWords), selfExpectWords, [](Component* c, const std::string& word) {
        return ContainsIgnoringCase(c->gameObject()->name(), word);
    });
}

ENGINE_REGISTER_COMPONENT(SelectorNameCondition, "SelectorNameCondition", SelectorCondition)
