#pragma once
// Geometry of paths: the nearest point of a segment, the signed angle between two directions about
// an up axis, and the corner offset direction of a polyline. The statics keep the last call's
// working values; they are shared by every caller.

#include "engine/core/core.h"

class LineMathf : public engine::Component {
    ENGINE_COMPONENT(LineMathf)
public:
    static engine::Vector3 GetNearstPointInSegment(engine::Vector3 targetPosition, engine::Vector3 segmentPoint1,
                                                   engine::Vector3 segmentPoint2);
    static float GetAngle(engine::Vector3 worldUp, engine::Vector3 preDirection, engine::Vector3 nextDirection);
    static float GetVectorRightCenterVector(engine::Vector3 worldUp, engine::Vector3 preDirection,
                                            engine::Vector3 nextDirection, engine::Vector3& rightCornerDirection);
    static float GetVectorRightCenterVector(engine::Vector3 worldUp, engine::Vector3 prePosition,
                                            engine::Vector3 currentPosition, engine::Vector3 nextPosition,
                                            engine::Vector3& rightCornerDirection);

    static inline float distance1 = 0;
    static inline float distance2 = 0;
    static inline bool closeFirstPoint = false;
    static inline engine::Vector3 closePoint1;
    static inline engine::Vector3 closePoint2;
    static inline float angle = 0;
    static inline float nearstForwardDistance = 0;
};
