/*
 * Builds a small road network as game objects and hands back raw component pointers that the tests
 * fill in further. A road owns its control points as children, while a junction owns its end
 * markers as children and also lists them by side. A marker is what ties the two together, since
 * it carries the road pointer and sits in one of the junction's lists. The last two helpers go the
 * other way and ask a road's outermost visible control points for their junction.
 */
#pragma once
// Roads, junctions and a traffic manager built in code, for the traffic tests. Header-only: the
// test program compiles only the *_test.cpp files.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/spline/spline.h"
#include "game/traffic/road_control_point.h"
#include "game/traffic/road_data.h"
#include "game/traffic/traffic_cube.h"
#include "game/traffic/traffic_test.h"

namespace traffic_testing {

inline void NameGameLayers() {
    engine::Layers::SetName(8, "Police");
    engine::Layers::SetName(9, "Criminal");
    engine::Layers::SetName(10, "NPC");
    engine::Layers::SetName(11, "EyeCamLayer");
}

// A road through 'points' in driving order.
inline engine::Spline* MakeRoad(const std::string& name, const std::vector<engine::Vector3>& points) {
    auto* go = engine::GameObject::Create(name);
    auto* road = go->AddComponent<engine::Spline>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto* p = engine::GameObject::Create("CP" + std::to_string(i));
        p->transform()->SetParent(go->transform(), false);
        // Placed after parenting, so the point is a world position whatever the road object's own
        // transform is.
        p->transform()->SetPosition(points[i]);
        p->AddComponent<RoadControlPoint>();
    }
    // Runs once all points are parented and placed, so the spline is worked out from the complete
    // road.
    road->Refresh(true, true, false);
    return road;
}

inline TrafficCube* MakeJunction(const std::string& name, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<TrafficCube>();
}

// A road end marker on one side list of 'cube', at world position 'at'.
inline RoadData* AddMarker(TrafficCube* cube, std::vector<engine::Handle<RoadData>>& side, engine::Spline* road,
                           RoadData::RoadType type, engine::Vector3 at, bool small = false) {
    auto* go = engine::GameObject::Create("Marker");
    go->transform()->SetParent(cube->transform(), false);
    go->transform()->SetPosition(at);
    auto* marker = go->AddComponent<RoadData>();
    marker->road = road;
    marker->roadType = type;
    marker->issmallway = small;
    // The list stores a handle built from the raw pointer, and the caller's choice of list decides
    // the marker's side.
    side.emplace_back(marker);
    return marker;
}

inline TrafficTest* MakeTrafficManager() {
    auto* go = engine::GameObject::Create("TrafficTest");
    auto* traffic = go->AddComponent<TrafficTest>();
    traffic->makeCarPoint = "CarMakerPoint";
    traffic->carPointTargetParent = engine::GameObject::Create("CarPoints")->transform();
    traffic->car = {"Traffic1"};
    // The static is overwritten on each call, so the manager made last is the one found through
    // it.
    TrafficTest::single = traffic;
    return traffic;
}

inline TrafficCube* JunctionAtEnd(const engine::Spline* road) {
    return RoadControlPoint::JunctionOf(road->lastVisibleControlPoint());
}
inline TrafficCube* JunctionAtStart(const engine::Spline* road) {
    return RoadControlPoint::JunctionOf(road->firstVisibleControlPoint());
}

}  // namespace traffic_testing
