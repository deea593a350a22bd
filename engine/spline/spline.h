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
    // The last point runs on to the first: one more segment, and t wraps round.
    bool closed = false;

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

    // One less than the control points (as many on a closed spline); 0 below two points.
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

    // Segments by the index of the control point they start at. 'localF' is a fraction of the
    // segment's length (not of its curve parameter). Out of range segments answer with zeros.
    float SegmentStartDistance(int segment) const;
    float SegmentLength(int segment) const;
    Vector3 SegmentInterpolate(int segment, float localF) const;
    Vector3 SegmentTangent(int segment, float localF) const;
    // The points' up directions blended without the curve's tangent: quick, for many queries.
    Vector3 SegmentUpFast(int segment, float localF) const;
    Quaternion SegmentOrientationFast(int segment, float localF, bool inverse = false) const;
    // The localF of the segment's point nearest to 'worldPoint'.
    float SegmentNearestLocalF(int segment, Vector3 worldPoint) const;
    // The segment at a distance along the spline and the distance into it; -1 without segments.
    int DistanceToSegment(float distance, float* localDistance) const;

    // Editing, each followed by a refresh. New points are of the kind of their neighbour (a road's
    // points stay road points), named by their index afterwards only on request.
    std::vector<SplineControlPoint*> Append(const std::vector<Vector3>& worldPositions);
    // A new first point, at the old first point's place (or the spline's, when it has none).
    SplineControlPoint* InsertFirst();
    // A new point right after 'point', at the middle of the curve between it and the next one.
    SplineControlPoint* InsertAfter(SplineControlPoint* point);
    // The point's object goes at once.
    void Delete(SplineControlPoint* point);
    // Names the points "CP0", "CP1", ... in their order.
    void RenameControlPointsByIndex();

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
    // The curve parameter at a distance into a segment.
    float UAtDistanceInSegment(int segment, float local) const;
    bool ValidSegment(int segment) const;
    int NextPoint(int index) const;
    SplineControlPoint* MakePoint(const SplineControlPoint* like, Vector3 position, int siblingIndex);

    mutable bool built_ = false;
    mutable std::vector<PointState> points_;
    mutable std::vector<SplineSegment> segments_;
    mutable std::vector<float> segmentStart_;  // distance at each control point
    mutable std::vector<float> samples_;       // per segment, distance from its start at u = k / K
    mutable std::vector<Vector3> samplePositions_;
    mutable std::vector<Vector3> ups_;
};

}  // namespace engine
