/*
 * Rebuilds the static waypoint list from this object's transform tree, on Awake and before each
 * gizmo drawing while draw is set. Each rebuild clears the list first, so the last component to
 * gather decides its content.
 */
#include "tools/cameras/waypoint_cam.h"

#include "engine/editor/edit_mode.h"
#include "engine/render/debug_draw.h"

using namespace engine;

namespace {
// The comma expression makes the registration run during static initialisation.
const bool kDrawsWhileEdited = (EditMode::RegisterType("WaypointCam"), true);

// Depth first, parent before children: this is the order in which FlyCam visits the points.
void Collect(Transform* t, std::vector<Handle<Transform>>& out) {
    out.emplace_back(t);
    for (Transform* c : t->Children()) Collect(c, out);
}
}  // namespace

void WaypointCam::Gather() {
    waypoints.clear();
    Collect(transform(), waypoints);
}

void WaypointCam::OnDrawGizmos() {
    if (!draw) return;
    Gather();
    for (auto& h : waypoints)
        if (Transform* t = h.Get()) {
            Gizmos::DrawSphere(t->position(), 1, WaypointsColor);
            Gizmos::DrawWireSphere(t->position(), 6, WaypointsColor);
        }
}

ENGINE_REGISTER_COMPONENT(WaypointCam, "WaypointCam", engine::Component, ENGINE_METHOD(WaypointCam, OnDrawGizmos))
