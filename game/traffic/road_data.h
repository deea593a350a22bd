#pragma once
// A road end marker, a child of its junction: which road ends here, whether it runs into or out
// of the junction, and whether it is a small road that traffic takes only now and then.

#include "engine/core/core.h"

namespace engine {
class Spline;
}
class TrafficCube;

class RoadData : public engine::Component {
    ENGINE_COMPONENT(RoadData)
public:
    enum RoadType { IN = 0, OUT = 1, INANDOUT = 2 };

    bool issmallway = false;
    engine::Handle<engine::Spline> road;
    RoadType roadType = IN;

    // Ties the nearer end of the road (the first on a tie) to the junction on the parent object.
    // Safe to run again: the same marker and road always give the same tie.
    void Init();
    // The junction this marker belongs to: the TrafficCube on its parent.
    TrafficCube* Junction() const;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
