/*
 * Keeps the results for which one number of their local transform compares with targetValue as
 * flag asks. Each public method picks the number and hands it to the shared CullBy. The methods
 * narrow the same list, so calls add up: above 0, then below 5 with the fields changed in between,
 * leaves the values between. CullResult is not overridden, so CullResultWithResearch only searches
 * here.
 */
#include "tools/selection/selector_transform_condition.h"

#include <cmath>

using namespace engine;

void SelectorTransformCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("targetValue", targetValue);
    v.Field("flag", flag);
}

// The flag gives the wanted order of a to b: -1 below, 0 equal, 1 above. Another value gives
// false, and CullBy then removes every result.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
        case -1: return a < b;
        // Equality has no tolerance, so a value that carries a rounding error does not match.
        case 0: return a == b;
        case 1: return a > b;
        default: return false;
    }
}

// Takes a plain function pointer: the lambdas passed in must capture nothing.
void SelectorTransformCondition::CullBy(float (*value)(const Transform*)) {
    // Destroyed results have no transform to read: they go first.
    if (!BeginCull()) return;
    // The comparison says what stays, hence the negation: with targetValue 2 and flag 1, a value
    // of 3 stays while 2 and 1 go.
    RemoveWhere<Component>([&](Component* c) { return !CompareFloat(value(c->transform()), targetValue, flag); });
}

namespace {
// Brings an angle into one positive turn. The remainder keeps the sign of its input, so negative
// ones get a turn added: -90 becomes 270, and 725 becomes 5.
float Angle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
}  // namespace

void SelectorTransformCondition::CullTranformLocalPositionX() { CullBy([](const Transform* t) { return t->localPosition().x; }); }
void SelectorTransformCondition::CullTranformLocalPositionY() { CullBy([](const Transform* t) { return t->localPosition().y; }); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { CullBy([](const Transform* t) { return t->localPosition().z; }); }
// Only the angle read is normalised, not targetValue: to find a rotation of -90, set targetValue
// to 270.
void SelectorTransformCondition::CullTranformLocalRotationX() { CullBy([](const Transform* t) { return Angle(t->localEulerAngles().x); }); }
void SelectorTransformCondition::CullTranformLocalRotationY() { CullBy([](const Transform* t) { return Angle(t->localEulerAngles().y); }); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { CullBy([](const Transform* t) { return Angle(t->localEulerAngles().z); }); }
void SelectorTransformCondition::CullTranformLocalScaleX() { CullBy([](const Transform* t) { return t->localScale().x; }); }
void SelectorTransformCondition::CullTranformLocalScaleY() { CullBy([](const Transform* t) { return t->localScale().y; }); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { CullBy([](const Transform* t) { return t->localScale().z; }); }

ENGINE_REGISTER_COMPONENT(SelectorTransformCondition, "SelectorTransformCondition", SelectorCondition,
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalPositionX),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalPositionY),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalPositionZ),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalRotationX),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalRotationY),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalRotationZ),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalScaleX),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalScaleY),
                          ENGINE_METHOD(SelectorTransformCondition, CullTranformLocalScaleZ))
