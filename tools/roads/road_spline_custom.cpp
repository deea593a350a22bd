/*
 * Scans the target road's control points one by one and stores the closest to paintedPosition in
 * the component's fields. Distance is measured to the control points, not to the curve between
 * them.
 */
#include "tools/roads/road_spline_custom.h"

#include <limits>

using namespace engine;

void RoadSplineCustom::VisitFields(FieldVisitor& v) {
    v.Field("paintedPosition", paintedPosition);
    v.Field("targetRoadSpline", targetRoadSpline);
    v.MarkReadOnly();
    v.Field("nearstPoint", nearstPoint);
    v.MarkReadOnly();
    v.Field("minDistance", minDistance);
    v.MarkReadOnly();
    v.Field("distanceVector3", distanceVector3);
    v.MarkReadOnly();
    v.Field("temptransform", temptransform);
}

void RoadSplineCustom::CheckNearestPoint() {
    // Cleared first, so a missing road or one without points leaves a null nearstPoint and the
    // largest float as minDistance.
    nearstPoint = nullptr;
    minDistance = std::numeric_limits<float>::max();
    Spline* road = targetRoadSpline.Get();
    if (!road) return;
    for (SplineControlPoint* p : road->controlPoints()) {
        distanceVector3 = p->transform()->position() - paintedPosition;
        float d = distanceVector3.Magnitude();
        // The strict comparison lets the first of several equally near points win.
        if (d < minDistance) {
            nearstPoint = Handle<SplineControlPoint>(p);
            temptransform = Handle<Transform>(p->transform());
            minDistance = d;
        }
    }
}

ENGINE_REGISTER_COMPONENT(RoadSplineCustom, "RoadSplineCustom", engine::Component,
                          ENGINE_METHOD(RoadSplineCustom, CheckNearestPoint))
