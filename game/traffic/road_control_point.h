#pragma once
// A road's control point that also knows the junction at its end: RoadData::Init ties a road's
// end point to the junction it runs into or out of; every other point keeps it empty.

#include "engine/core/core.h"
#include "engine/spline/spline_control_point.h"

class TrafficCube;

class RoadControlPoint : public engine::SplineControlPoint {
    ENGINE_COMPONENT(RoadControlPoint)
public:
    engine::Handle<TrafficCube> trafficCube;

    // The junction of any control point: empty for plain points of the spline package.
    static TrafficCube* JunctionOf(const engine::SplineControlPoint* point);

    void VisitFields(engine::FieldVisitor& v) override;
};
