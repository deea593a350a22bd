#include "game/cars/line_mathf.h"

#include <cmath>
#include <utility>

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(LineMathf, "LineMathf", engine::Component)

namespace {
// Directions this close to parallel count as exactly parallel: the turn's side is undefined there.
constexpr float kParallelDegrees = 1e-4f;

bool IsStraight(float degrees) { return degrees <= kParallelDegrees || degrees >= 180.0f - kParallelDegrees; }
}  // namespace

Vector3 LineMathf::GetNearstPointInSegment(Vector3 targetPosition, Vector3 segmentPoint1, Vector3 segmentPoint2) {
    distance1 = Vector3::Distance(targetPosition, segmentPoint1);
    distance2 = Vector3::Distance(targetPosition, segmentPoint2);
    closeFirstPoint = distance1 <= distance2;
    closePoint1 = closeFirstPoint ? segmentPoint1 : segmentPoint2;
    closePoint2 = closeFirstPoint ? segmentPoint2 : segmentPoint1;
    angle = Vector3::Angle(targetPosition - closePoint1, closePoint2 - closePoint1);
    if (angle >= 90.0f) return closePoint1;
    if (!closeFirstPoint) std::swap(distance1, distance2);
    nearstForwardDistance = std::cos(angle * engine::Mathf::Deg2Rad) * distance1;
    return closePoint1 + (closePoint2 - closePoint1).Normalized() * nearstForwardDistance;
}

float LineMathf::GetAngle(Vector3 worldUp, Vector3 preDirection, Vector3 nextDirection) {
    float unsignedAngle = Vector3::Angle(preDirection, nextDirection);
    if (IsStraight(unsignedAngle)) return unsignedAngle;
    Vector3 normal = Vector3::Cross(preDirection, nextDirection);
    return Vector3::Angle(normal, worldUp) > 90.0f ? -unsignedAngle : unsignedAngle;
}

float LineMathf::GetVectorRightCenterVector(Vector3 worldUp, Vector3 preDirection, Vector3 nextDirection,
                                            Vector3& rightCornerDirection) {
    preDirection = preDirection.Normalized();
    nextDirection = nextDirection.Normalized();
    float turn = GetAngle(worldUp, preDirection, nextDirection);
    float magnitude = std::fabs(turn);
    if (!IsStraight(magnitude)) {
        float sign = turn > 0 ? 1.0f : -1.0f;
        float halfSine = std::sin(magnitude / 2.0f * 0.017453292f);
        rightCornerDirection = ((preDirection + nextDirection) / 2.0f).Normalized() * (sign / halfSine);
    } else {
        rightCornerDirection = Vector3::Cross(worldUp, nextDirection);
        if (magnitude > 90.0f) rightCornerDirection = -rightCornerDirection;
    }
    return turn;
}

float LineMathf::GetVectorRightCenterVector(Vector3 worldUp, Vector3 prePosition, Vector3 currentPosition,
                                            Vector3 nextPosition, Vector3& rightCornerDirection) {
    return GetVectorRightCenterVector(worldUp, prePosition - currentPosition, nextPosition - currentPosition,
                                      rightCornerDirection);
}
