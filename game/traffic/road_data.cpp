/*
 * Start ties at once and again half a second later through Init, which finds the road's end by
 * distance and writes the parent's junction into that end point. Cars then read the junction from
 * the point, not from this marker.
 */
#include "game/traffic/road_data.h"

#include "engine/spline/spline.h"
#include "game/traffic/road_control_point.h"
#include "game/traffic/traffic_cube.h"

ENGINE_REGISTER_COMPONENT(RoadData, "RoadData", engine::Component, ENGINE_METHOD(RoadData, Init))

void RoadData::Start() {
    // At once, so a car never meets an untied end whatever started first; the delayed run keeps
    // the tie right for roads that are still being built at start.
    if (!road) return;
    Init();
    Invoke("Init", 0.5f);
}

TrafficCube* RoadData::Junction() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->GetComponent<TrafficCube>() : nullptr;
}

void RoadData::Init() {
    engine::Spline* spline = road.Get();
    if (!spline) return;
    // Refreshed first, because the first and last visible points are read from the spline next.
    spline->Refresh(true, true, true);
    engine::SplineControlPoint* first = spline->firstVisibleControlPoint();
    engine::SplineControlPoint* last = spline->lastVisibleControlPoint();
    if (!first || !last) {
        engine::Log::Warning("RoadData: the road '" + spline->name() + "' of marker '" + name() +
                             "' has no control points");
        return;
    }
    engine::Vector3 here = transform()->position();
    float toFirst = engine::Vector3::Distance(first->transform()->position(), here);
    float toLast = engine::Vector3::Distance(last->transform()->position(), here);
    // With the first point 3 away and the last 40, the first is tied; the other end needs a marker
    // of its own.
    engine::SplineControlPoint* end = toFirst <= toLast ? first : last;
    auto* roadEnd = dynamic_cast<RoadControlPoint*>(end);
    if (!roadEnd) {
        engine::Log::Warning("RoadData: the end point '" + end->name() + "' of road '" + spline->name() +
                             "' is not a RoadControlPoint and cannot know its junction");
        return;
    }
    // A marker whose parent has no TrafficCube writes null here, which clears an earlier tie.
    roadEnd->trafficCube = Junction();
}

void RoadData::VisitFields(engine::FieldVisitor& v) {
    v.Field("issmallway", issmallway);
    v.Field("road", road);
    v.Field("roadType", roadType);
}
