#pragma once
// A camera that flies along the waypoints, turning towards the next one and moving forward.

#include "engine/core/core.h"

class FlyCam : public engine::Component {
    ENGINE_COMPONENT(FlyCam)
public:
    int currentWaypoint = 0;
    float rotateSpeed = 1;
    float moveSpeed = 10;
    float magnitudeMax = 10;  // a waypoint this near counts as reached

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("currentWaypoint", currentWaypoint);
        v.Field("rotateSpeed", rotateSpeed);
        v.Field("moveSpeed", moveSpeed);
        v.Field("magnitudeMax", magnitudeMax);
    }
};
