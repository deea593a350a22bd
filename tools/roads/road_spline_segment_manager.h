#pragma once
// Thins roads of control points that add nothing, and fills long gaps with new ones.

#include <vector>

#include "engine/core/core.h"
#include "engine/spline/spline.h"

class RoadSplineSegmentManager : public engine::Component {
    ENGINE_COMPONENT(RoadSplineSegmentManager)
public:
    float maxAngleOffset = 1;  // degrees
    float minDistance = 10;
    float maxDistance = 0;     // must be set above 0 before densifying
    std::vector<engine::Handle<engine::Spline>> results;

    void Reset() override;
    // Removes inner points on a straight run that stand closer than minDistance to a neighbour.
    void DecreaseSegmentCount();
    // Inserts points until every gap is shorter than 1.5 x maxDistance.
    void IncreaseSegmentCount();
    void VisitFields(engine::FieldVisitor& v) override;
};
