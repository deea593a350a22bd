#pragma once
// The designer's description of an animator state and its ways out, and what the animator reports
// about the state it is in.

#include <string>
#include <vector>

#include "engine/core/field_visitor.h"

namespace engine {

// A way out of a state. 'condition' is one of:
//   "Equals", "NotEqual", "Greater", "Less"  the integer parameter 'parameter' against 'value'
//   "Trigger"                                the trigger 'parameter' is set (it is used up)
//   "End"                                    the state has played to its end once
struct AnimatorTransition {
    std::string to;
    std::string condition = "End";
    std::string parameter;
    int value = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("to", to);
        v.Field("condition", condition);
        v.Field("parameter", parameter);
        v.Field("value", value);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one play-through
    bool loop = true;
    std::vector<AnimatorTransition> transitions;  // tried in order; the first that holds is taken

    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("length", length);
        v.Field("loop", loop);
        v.Records("transitions", transitions);
    }
};

// An integer parameter or a trigger the designer declares with its starting value. Parameters
// that transitions name are known without being declared (integers start at 0).
struct AnimatorParameter {
    std::string name;
    bool isTrigger = false;
    int defaultValue = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("isTrigger", isTrigger);
        v.Field("defaultValue", defaultValue);
    }
};

struct AnimatorStateInfo {
    std::string name;           // empty when the animator has no state
    float length = 0;
    bool loop = false;
    // Play-throughs so far: the whole part counts completed loops, the fraction the progress.
    float normalizedTime = 0;

    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
