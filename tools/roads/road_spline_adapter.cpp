/*
 * Turns a position along a road into a segment and a fraction of it, and back, on top of the
 * distance and segment queries of Spline. The lookups by tf go through Locate, which resolves the
 * segment with TfToSegment; the caller then asks that segment for a position, tangent, up vector
 * or rotation. The nearest-point searches run the other way: they test segments one by one and
 * turn the best hit into a tf with SegmentToTF. No state is kept between calls.
 */
#include "tools/roads/road_spline_adapter.h"

#include <limits>

#include "engine/core/mathf.h"

using namespace engine;

namespace {
// A segment position on a closed road wraps round; on an open one it is clamped later.
float Wrap(const Spline* road, float tf) { return road->closed ? Mathf::Repeat(tf, 1.0f) : tf; }

// A resolved tf. A segment of -1 means nothing was found, and callers must test it before using
// the other values.
struct Located {
    const Spline* road = nullptr;
    int segment = -1;
    float localTf = -1;
};

Located Locate(const Spline* road, float tf) {
    Located at;
    at.road = road;
    float localTf = -1;
    // Wrapping has to come before TfToSegment, which clamps: a tf of 1.25 becomes 0.25 on a closed
    // road but ends up as 1 on an open one.
    SplineControlPoint* seg = RoadSplineAdapter::TfToSegment(road, Wrap(road, tf), &localTf);
    if (seg) {
        at.segment = road->IndexOf(seg);
        at.localTf = localTf;
    }
    return at;
}
}  // namespace

SplineControlPoint* RoadSplineAdapter::TfToSegment(const Spline* road, float tf) {
    float unused = 0;
    return TfToSegment(road, tf, &unused);
}

// Goes from fraction to distance to segment. On a road of length 100 with segments of 40 and 60, a
// tf of 0.7 is distance 70, which lies 30 into the second segment, so localTf is 0.5.
SplineControlPoint* RoadSplineAdapter::TfToSegment(const Spline* road, float tf, float* localTf) {
    *localTf = -1;
    if (!road) {
        Log::Error("TfToSegment Error: no road given --> -> tf:" + std::to_string(tf));
        return nullptr;
    }
    tf = Mathf::Clamp01(tf);
    float length = road->length();
    float localDistance = 0;
    int segment = road->DistanceToSegment(tf * length, &localDistance);
    if (segment < 0) {
        Log::Error("TfToSegment Error:the road has no segment --> " + road->name() + " -> tf:" + std::to_string(tf) +
                   " --> road Length " + std::to_string(length));
        return nullptr;
    }
    float segmentLength = road->SegmentLength(segment);
    // A segment whose ends coincide: its only position is its start.
    *localTf = segmentLength > 1e-9f ? localDistance / segmentLength : 0.0f;
    return road->ControlPoint(segment);
}

// The inverse of TfToSegment: with segments of 40 and 60, localF 0.5 on the second gives (40 + 60
// * 0.5) / 100 = 0.7. A missing segment, a segment without a spline and a road of no length all
// give 0, which looks the same as the road's start.
float RoadSplineAdapter::SegmentToTF(const SplineControlPoint* segment, float localF) {
    const Spline* road = segment ? segment->spline() : nullptr;
    if (!road) return 0;
    int index = road->IndexOf(segment);
    float length = road->length();
    if (length <= 0) return 0;
    return (road->SegmentStartDistance(index) + road->SegmentLength(index) * localF) / length;
}

SplineControlPoint* RoadSplineAdapter::DistanceToSegment(const Spline* road, float distance, float* localDistance) {
    if (!road) return nullptr;
    int segment = road->DistanceToSegment(distance, localDistance);
    return segment < 0 ? nullptr : road->ControlPoint(segment);
}

float RoadSplineAdapter::GetNearestLocalPointTF(const Spline* road, Vector3 p, Vector3* nearest, int startSegmentIndex,
                                                int stopSegmentIndex) {
    if (nearest) *nearest = Vector3{};
    int count = road ? road->segmentCount() : 0;
    if (count == 0) return -1;
    if (stopSegmentIndex == -1) stopSegmentIndex = count - 1;
    int first = Mathf::Clamp(startSegmentIndex, 0, count - 1);
    // 'end' is exclusive and at least first + 1, so one segment is searched even when the range is
    // reversed: with 5 segments, start 3 and stop 1 search segment 3 alone.
    int end = Mathf::Clamp(stopSegmentIndex + 1, first + 1, count);
    int best = first;
    float bestF = 0, bestSqr = std::numeric_limits<float>::max();
    Vector3 bestPoint;
    for (int i = first; i < end; ++i) {
        float f = road->SegmentNearestLocalF(i, p);
        Vector3 q = road->SegmentInterpolate(i, f);
        float d = (q - p).SqrMagnitude();
        // With <= the later segment wins a tie, so a hit on a control point shared by two segments
        // counts as the start of the second, not the end of the first.
        if (d <= bestSqr) bestSqr = d, best = i, bestF = f, bestPoint = q;
    }
    if (nearest) *nearest = bestPoint;
    return SegmentToTF(road->ControlPoint(best), bestF);
}

float RoadSplineAdapter::GetNearestPointTF(const Spline* road, Vector3 worldPosition, Vector3* worldNearstPosition) {
    Vector3 nearest;
    float tf = GetNearestLocalPointTF(road, worldPosition, &nearest);
    if (worldNearstPosition) *worldNearstPosition = nearest;
    return tf;
}

SplineControlPoint* RoadSplineAdapter::GetNearestPoint(const Spline* road, Vector3 worldPosition,
                                                       Vector3* worldNearstPosition, float* tf) {
    Vector3 nearest;
    float t = GetNearestPointTF(road, worldPosition, &nearest);
    if (worldNearstPosition) *worldNearstPosition = nearest;
    if (tf) *tf = t;
    // The -1 of a road without segments is caught here, because TfToSegment would clamp it to 0
    // and log an error.
    return t < 0 ? nullptr : TfToSegment(road, t);
}

// Compares the nearest point of each road and skips null roads and roads without segments. The
// outputs are written only when a road takes the lead, so they keep the caller's values if the
// result is null.
Spline* RoadSplineAdapter::GetNearstRoad(const std::vector<Spline*>& roads, Vector3 position, Vector3* nearstWorldPosition,
                                         float* tf) {
    Spline* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Spline* road : roads) {
        if (!road) continue;
        Vector3 nearest;
        float t = GetNearestPointTF(road, position, &nearest);
        if (t < 0) continue;
        float d = Vector3::Distance(nearest, position);
        if (d < bestDistance) {
            bestDistance = d;
            best = road;
            if (nearstWorldPosition) *nearstWorldPosition = nearest;
            if (tf) *tf = t;
        }
    }
    return best;
}

Vector3 RoadSplineAdapter::WorldPosition(const Spline* road, Vector3 localPosition) {
    return road->transform()->TransformPoint(localPosition);
}

Vector3 RoadSplineAdapter::LocalPosition(const Spline* road, Vector3 worldPosition) {
    return road->transform()->InverseTransformPoint(worldPosition);
}

// Needs no transform, since the segment's points are already in world space. An unresolved tf
// gives the zero vector, which a caller cannot tell from a real position at the origin.
Vector3 RoadSplineAdapter::WorldPosition(const Spline* road, float tf) {
    Located at = Locate(road, tf);
    if (at.segment < 0) return {};
    return road->SegmentInterpolate(at.segment, at.localTf);
}

Vector3 RoadSplineAdapter::LocalPosition(const Spline* road, float tf) {
    Located at = Locate(road, tf);
    if (at.segment < 0) return {};
    // Here the world position is taken into the space of the road's own transform.
    return LocalPosition(road, road->SegmentInterpolate(at.segment, at.localTf));
}

Vector3 RoadSplineAdapter::TfToForward(const Spline* road, float tf) {
    Located at = Locate(road, tf);
    return at.segment < 0 ? Vector3{} : road->SegmentTangent(at.segment, at.localTf);
}

Vector3 RoadSplineAdapter::TfToUpward(const Spline* road, float tf) { return GetOrientationUpFast(road, tf); }

Vector3 RoadSplineAdapter::TfToRightward(const Spline* road, float tf) {
    // The order of the factors sets the side: up (0,1,0) crossed with forward (0,0,1) gives
    // (1,0,0), and swapping them would point the other way.
    return Vector3::Cross(TfToUpward(road, tf), TfToForward(road, tf));
}

Vector3 RoadSplineAdapter::GetOrientationUpFast(const Spline* road, float tf) {
    Located at = Locate(road, tf);
    return at.segment < 0 ? Vector3{} : road->SegmentUpFast(at.segment, at.localTf);
}

Quaternion RoadSplineAdapter::GetOrientationFast(const Spline* road, float tf, bool inverse) {
    Located at = Locate(road, tf);
    return at.segment < 0 ? Quaternion::Identity() : road->SegmentOrientationFast(at.segment, at.localTf, inverse);
}

// Both samples are normalized first so that a longer one does not weigh more: (1,0,0) and (0,0,1)
// give about (0.71,0,0.71). Opposite directions cancel out to zero.
Vector3 RoadSplineAdapter::GetAverangeValue(const GetValue& getValueMethod, const Spline* spline, float tf, float step) {
    Vector3 a = getValueMethod(spline, tf - step).Normalized();
    Vector3 b = getValueMethod(spline, tf + step).Normalized();
    return ((a + b) * 0.5f).Normalized();
}

// At the ends of an open road one sample is clamped: at tf 0 the earlier one is the start itself.
// A closed road takes it from beyond the seam.
Vector3 RoadSplineAdapter::TfToForwardAverage(const Spline* road, float tf, float step) {
    return GetAverangeValue([](const Spline* s, float t) { return TfToForward(s, t); }, road, tf, step).Normalized();
}

Vector3 RoadSplineAdapter::TfToUpwardAverage(const Spline* road, float tf, float step) {
    return GetAverangeValue([](const Spline* s, float t) { return TfToUpward(s, t); }, road, tf, step).Normalized();
}

Vector3 RoadSplineAdapter::TfToRightwardAverage(const Spline* road, float tf, float step) {
    return GetAverangeValue([](const Spline* s, float t) { return TfToRightward(s, t); }, road, tf, step).Normalized();
}

void RoadSplineAdapter::ForceRefresh(Spline* spline) {
    if (spline) spline->Refresh(true, true, false);
}
