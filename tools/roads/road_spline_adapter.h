#pragma once
// Geometry over road splines for tool scripts: nearest points, the whole-spline position tf (a
// fraction of the length) to and from a segment (named by the control point it starts at) and a
// position in it, and positions and directions at a tf.

#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"

class RoadSplineAdapter {
public:
    // Whether the spline package computes in world space. The engine's splines always do, so the
    // results are world positions and directions either way.
    static inline bool isOldVersion = true;

    using GetValue = std::function<engine::Vector3(const engine::Spline*, float)>;

    static engine::SplineControlPoint* TfToSegment(const engine::Spline* road, float tf);
    // 'localTf' is -1 when the position cannot be resolved (logged).
    static engine::SplineControlPoint* TfToSegment(const engine::Spline* road, float tf, float* localTf);
    static float SegmentToTF(const engine::SplineControlPoint* segment, float localF);
    static float LocalFToTF(const engine::SplineControlPoint* segment, float localF) { return SegmentToTF(segment, localF); }
    static engine::SplineControlPoint* DistanceToSegment(const engine::Spline* road, float distance, float* localDistance);

    // -1 and a zero 'nearest' for a spline without segments. stopSegmentIndex -1: the last.
    static float GetNearestLocalPointTF(const engine::Spline* road, engine::Vector3 p, engine::Vector3* nearest,
                                        int startSegmentIndex = 0, int stopSegmentIndex = -1);
    static float GetNearestPointTF(const engine::Spline* road, engine::Vector3 worldPosition,
                                   engine::Vector3* worldNearstPosition);
    static engine::SplineControlPoint* GetNearestPoint(const engine::Spline* road, engine::Vector3 worldPosition,
                                                       engine::Vector3* worldNearstPosition, float* tf);
    // The earlier road wins a tie; null for an empty list.
    static engine::Spline* GetNearstRoad(const std::vector<engine::Spline*>& roads, engine::Vector3 position,
                                         engine::Vector3* nearstWorldPosition = nullptr, float* tf = nullptr);

    static engine::Vector3 WorldPosition(const engine::Spline* road, engine::Vector3 localPosition);
    static engine::Vector3 LocalPosition(const engine::Spline* road, engine::Vector3 worldPosition);
    static engine::Vector3 WorldPosition(const engine::Spline* road, float tf);
    static engine::Vector3 LocalPosition(const engine::Spline* road, float tf);
    static engine::Vector3 TfToForward(const engine::Spline* road, float tf);
    static engine::Vector3 TfToUpward(const engine::Spline* road, float tf);
    static engine::Vector3 TfToRightward(const engine::Spline* road, float tf);
    static engine::Vector3 GetOrientationUpFast(const engine::Spline* road, float tf);
    static engine::Quaternion GetOrientationFast(const engine::Spline* road, float tf, bool inverse = false);
    static engine::Vector3 TfToForwardAverage(const engine::Spline* road, float tf, float caculateStepTf);
    static engine::Vector3 TfToUpwardAverage(const engine::Spline* road, float tf, float caculateStepTf);
    static engine::Vector3 TfToRightwardAverage(const engine::Spline* road, float tf, float caculateStepTf);
    // The normalized mean of the normalized values a step before and after tf; zero stays zero.
    static engine::Vector3 GetAverangeValue(const GetValue& getValueMethod, const engine::Spline* spline, float tf,
                                            float step);
    static void ForceRefresh(engine::Spline* spline);
};
