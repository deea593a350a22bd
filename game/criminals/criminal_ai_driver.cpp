#include "game/criminals/criminal_ai_driver.h"

#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"

ENGINE_REGISTER_COMPONENT(CriminalAIDriver, "CriminalAIDriver", engine::Component)

void CriminalAIDriver::RefrashRoad(engine::Spline* troad) {
    road = troad;
    pre_waypoints = waypoints;
    waypoints.clear();
    if (!troad) return;
    for (engine::SplineControlPoint* p : troad->controlPoints())
        if (p) waypoints.emplace_back(p->transform());
}

void CriminalAIDriver::VisitFields(engine::FieldVisitor& v) {
    v.Field("road", road);
    v.Field("currentWaypoint", currentWaypoint);
}
