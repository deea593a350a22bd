#pragma once
// Merges road pieces whose ends meet into longer roads.

#include <vector>

#include "engine/core/core.h"
#include "engine/spline/spline.h"

enum class RoadSplineConnectorType {
    LastConnectFirst = 0,   // a road's last control point meets another's first
    FirstConnectFirst = 1,  // first meets first
    LastConnectLast = 2,    // last meets last
};

class RoadSplineConnector : public engine::Component {
    ENGINE_COMPONENT(RoadSplineConnector)
public:
    float connectMaxOffset = 0.5f;
    bool ignoreHeighOffset = true;
    bool combineTheTwoConnectPointToOnePoint = true;
    RoadSplineConnectorType targetConnectType = RoadSplineConnectorType::LastConnectFirst;
    std::vector<engine::Handle<engine::Spline>> sourceSplineList;
    std::vector<engine::Handle<engine::Spline>> resultSplineList;

    void Reset() override;
    void ConnectRoadSplines();
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Spline* FindConnectable(engine::Spline* target) const;
    void Join(engine::Spline* kept, engine::Spline* added) const;
};
