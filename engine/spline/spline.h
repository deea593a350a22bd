#pragma once
// A road: a smooth curve through the control points under this object (children carrying a
// SplineControlPoint, in sibling order; inactive children are left out). Between two points the
// curve is a centripetal Catmull-Rom piece, so it passes through every point exactly.
//
// The parameter t runs from 0 at the first point to 1 at the last; control point i lies at
// t = i / segmentCount(). Distances are measured along the curve from the first point.
//
// The curve is cached. Queries refresh it first when an automatic switch allows and its control
// points changed; with the switches off it keeps its shape until Refresh is called.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/spline/spline_segment.h"

namespace engine {

class SplineControlPoint;

class Spline : public Component {
    ENGINE_COMPONENT(Spline)
public:
    // Control points added, removed, reordered, activated or deactivated.
    bool autoRefresh = true;
    // Control points (or the spline's object) moved: shape and length.
    bool autoRefreshLength = true;
    // Control points turned: the up direction along the curve.
    bool autoRefreshOrientation = true;

    // Rebuilds the control point list at once, the shape and length when 'refreshLength' (or the
    // list changed), the up directions when 'refreshOrientation' (or the list changed). With
    // 'skipIfInitialized' nothing happens on a spline that has been built before.
    void Refresh(bool refreshLength, bool refreshOrientation, bool skipIfInitialized);

    int controlPointCount() const;
    // Null, with an error, outside 0..count-1; null too for a point destroyed since the last refresh.
    SplineControlPoint* ControlPoint(int index) const;
    std::vector<SplineControlPoint*> controlPoints() const;
    // The ends the curve runs between (an open spline shows all its points).
    SplineControlPoint* firstVisibleControlPoint() const;
    SplineControlPoint* lastVisibleControlPoint() const;
    // -1 when 'point' is not one of this spline's.
    int IndexOf(const SplineControlPoint* point) const;

    // One less than the control points; 0 below two points.
    int segmentCount() const;
    float length() const;

    // World positions. t and distances are clamped to the curve; a spline without points answers
    // with its own position, one with a single point with that point.
    Vector3 Interpolate(float t) const;
    Vector3 InterpolateByDistance(float distance) const;
    // Unit direction of travel.
    Vector3 GetTangent(float t) const;
    Vector3 GetTangentByDistance(float distance) const;
    // The control points' up directions blended along the curve, and the rotation that looks
    // along the tangent with that up.
    Vector3 GetUp(float t) const;
    Quaternion GetOrientation(float t) const;

    float TToDistance(float t) const;
    float DistanceToT(float distance) const;

    struct NearestPoint {
        Vector3 position;
        float t = 0;
        float distance = 0;  // along the curve
        int segment = 0;     // starts at control point 'segment'
    };
    NearestPoint GetNearestPoint(Vector3 worldPoint) const;
    float GetNearestPointT(Vector3 worldPoint) const { return GetNearestPoint(worldPoint).t; }

    void VisitFields(FieldVisitor& v) override;

    // Length samples per segment; positions by distance are exact to the chord of one sample.
    static constexpr int kSamplesPerSegment = 32;

private:
    struct PointState {
        Handle<SplineControlPoint> point;
        Vector3 position;
        Quaternion rotation;
        unsigned long shapeChange = 0;        // the transform's change count when its position was taken
        unsigned long orientationChange = 0;  // ... when its rotation was taken
    };

    // Applies the automatic switches before a query.
    void EnsureFresh() const;
    bool ListChanged() const;
    void RebuildList() const;
    void RebuildShape() const;
    void RebuildOrientation() const;
    // Segment and the parameter within it for a whole-spline t.
    void Locate(float t, int& segment, float& u) const;
    float DistanceInSegment(int segment, float u) const;
    Vector3 EmptyPosition() const;
    Vector3 FallbackTangent(int segment) const;
    void RefineNearest(int segment, float u0, float u1, Vector3 target, float& bestU, float& bestSqr) const;

    mutable bool built_ = false;
    mutable std::vector<PointState> points_;
    mutable std::vector<SplineSegment> segments_;
    mutable std::vector<float> segmentStart_;  // distance at each control point
    mutable std::vector<float> samples_;       // per segment, distance from its start at u = k / K
    mutable std::vector<Vector3> samplePositions_;
    mutable std::vector<Vector3> ups_;
};

}  // namespace engine
