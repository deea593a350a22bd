#pragma once
// The criminal car's driver. Only what the traffic manager calls exists so far: the road it drives
// and the waypoint it heads for.

#include <vector>

#include "engine/core/core.h"

namespace engine {
class Spline;
}

class CriminalAIDriver : public engine::Component {
    ENGINE_COMPONENT(CriminalAIDriver)
public:
    engine::Handle<engine::Spline> road;
    std::vector<engine::Handle<engine::Transform>> pre_waypoints;
    std::vector<engine::Handle<engine::Transform>> waypoints;
    int currentWaypoint = 0;

    // Drives 'troad' from now on; the waypoint index stays as it is.
    void RefrashRoad(engine::Spline* troad);

    void VisitFields(engine::FieldVisitor& v) override;
};
