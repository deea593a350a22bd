#pragma once
// How a tyre's grip follows its slip: a rise from zero to the extremum, then a fall to the
// asymptote, flat beyond it. The value times the stiffness times the wheel's load is the force.

#include "engine/core/field_visitor.h"

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    // Grip factor (before stiffness) at a slip of any sign; the result has the slip's sign.
    float Evaluate(float slip) const;

    void VisitFields(FieldVisitor& v) {
        v.Field("extremumSlip", extremumSlip);
        v.Field("extremumValue", extremumValue);
        v.Field("asymptoteSlip", asymptoteSlip);
        v.Field("asymptoteValue", asymptoteValue);
        v.Field("stiffness", stiffness);
    }
    bool operator==(const WheelFrictionCurve&) const = default;
};

// The suspension's spring: force per metre, force per metre per second, and the rest point along
// the travel (0 fully compressed, 1 fully extended).
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("spring", spring);
        v.Field("damper", damper);
        v.Field("targetPosition", targetPosition);
    }
    bool operator==(const JointSpring&) const = default;
};

}  // namespace engine
