/*
 * Steers towards the current entry of the list that WaypointCam fills, and does nothing while that
 * list is empty. It moves along its own forward axis, not straight at the target, so its path
 * curves as it turns.
 */
#include "tools/cameras/fly_cam.h"

#include "tools/cameras/waypoint_cam.h"

using namespace engine;

void FlyCam::Update() {
    auto& points = WaypointCam::waypoints;
    if (points.empty()) return;
    if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(points.size())) currentWaypoint = 0;
    Transform* waypoint = points[static_cast<std::size_t>(currentWaypoint)].Get();
    Transform* t = transform();
    if (waypoint) {
        Vector3 target = waypoint->position();
        // Taken before the move below, so the reached test uses the position at the start of the
        // frame.
        Vector3 relative = t->InverseTransformPoint(target);
        Vector3 toTarget = target - t->position();
        // At the waypoint itself there is no way to look: keep the heading.
        if (toTarget.SqrMagnitude() > 1e-8f)
            t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(toTarget),
                                             Time::deltaTime() * rotateSpeed));
        t->SetPosition(t->position() + t->forward() * (moveSpeed * Time::deltaTime()));
        if (relative.Magnitude() >= magnitudeMax) return;
    }
    // Also runs when the handle no longer resolves, skipping that point. With 4 points, index 3
    // wraps to 0.
    currentWaypoint = (currentWaypoint + 1) % static_cast<int>(points.size());
}

ENGINE_REGISTER_COMPONENT(FlyCam, "FlyCam", engine::Component)
