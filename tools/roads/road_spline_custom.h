/*
 * Keeps the inputs of a nearest-point search next to its results, all as fields of one component.
 * Reset takes the road from the same object.
 */
#pragma once
// Finds the control point of a road nearest to a painted position.

#include "engine/core/core.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"

class RoadSplineCustom : public engine::Component {
    ENGINE_COMPONENT(RoadSplineCustom)
public:
    engine::Vector3 paintedPosition{-10000000, 0, 0};
    engine::Handle<engine::Spline> targetRoadSpline;
    engine::Handle<engine::SplineControlPoint> nearstPoint;
    // The initial 0 is not a measured distance; CheckNearestPoint has to run first.
    float minDistance = 0;
    engine::Vector3 distanceVector3;
    engine::Handle<engine::Transform> temptransform;

    void Reset() override { targetRoadSpline = engine::Handle<engine::Spline>(GetComponent<engine::Spline>()); }
    void CheckNearestPoint();
    void VisitFields(engine::FieldVisitor& v) override;
};
