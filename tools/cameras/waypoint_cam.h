#pragma once
// Defines the waypoints the fly cameras follow (its object's whole hierarchy, itself first) and
// draws them as gizmo spheres.

#include <vector>

#include "engine/core/core.h"

class WaypointCam : public engine::Component {
    ENGINE_COMPONENT(WaypointCam)
public:
    engine::Color WaypointsColor = engine::Color(1, 0, 0, 1);
    bool draw = true;
    // Shared by every fly camera.
    static inline std::vector<engine::Handle<engine::Transform>> waypoints;

    void Awake() override { Gather(); }
    void OnDrawGizmos();
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("WaypointsColor", WaypointsColor);
        v.Field("draw", draw);
    }

private:
    void Gather();
};
