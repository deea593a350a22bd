/*
 * Lets callers holding a plain spline control point ask for its junction without knowing the
 * point's real type.
 */
#include "game/traffic/road_control_point.h"

#include "game/traffic/traffic_cube.h"

ENGINE_REGISTER_COMPONENT(RoadControlPoint, "RoadControlPoint", engine::SplineControlPoint)

TrafficCube* RoadControlPoint::JunctionOf(const engine::SplineControlPoint* point) {
    // The cast gives null for a null point or another type.
    auto* roadPoint = dynamic_cast<const RoadControlPoint*>(point);
    return roadPoint ? roadPoint->trafficCube.Get() : nullptr;
}

void RoadControlPoint::VisitFields(engine::FieldVisitor& v) {
    engine::SplineControlPoint::VisitFields(v);
    v.Field("trafficCube", trafficCube);
}
