#pragma once
// Keeps the results whose local position, rotation (Euler angles, 0..360) or scale on one axis compares to a value.

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorTransformCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTransformCondition)
public:
    float targetValue = 0;
    int flag = 0;  // -1: below targetValue, 0: equal to it, 1: above it
    void CullTranformLocalPositionX();
    void CullTranformLocalPositionY();
    void CullTranformLocalPositionZ();
    void CullTranformLocalRotationX();
    void CullTranformLocalRotationY();
    void CullTranformLocalRotationZ();
    void CullTranformLocalScaleX();
    void CullTranformLocalScaleY();
    void CullTranformLocalScaleZ();
    // -1: a < b; 0: a == b exactly; 1: a > b; any other flag: false.
    static bool CompareFloat(float a, float b, int flag);

private:
    void CullBy(float (*value)(const engine::Transform*));
    void VisitFields(engine::FieldVisitor& v) override;
};
