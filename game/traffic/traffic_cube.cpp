#include "game/traffic/traffic_cube.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/spline/spline.h"
#include "game/traffic/road_control_point.h"
#include "game/traffic/road_data.h"
#include "game/traffic/traffic_test.h"

ENGINE_REGISTER_COMPONENT(TrafficCube, "TrafficCube", engine::Component)

namespace {
void DropDeadMarkers(std::vector<engine::Handle<RoadData>>& list) {
    std::erase_if(list, [](const engine::Handle<RoadData>& marker) { return !marker; });
}
}  // namespace

void TrafficCube::Start() {
    // Markers still waiting for their road stay listed: the traffic manager may give them one
    // after this start, and the choice of roads skips them until then.
    for (auto* list : {&up, &down, &right, &left}) DropDeadMarkers(*list);
}

std::vector<engine::Spline*> TrafficCube::ReturnCanUseRoad(const engine::Spline* selfRoad) const {
    float smallway = TrafficTest::single ? TrafficTest::single->smallway : 0.0f;
    std::vector<engine::Spline*> result;
    for (const auto* list : {&up, &down, &right, &left}) {
        for (const auto& handle : *list) {
            RoadData* marker = handle.Get();
            if (!marker || !marker->road) continue;
            engine::Spline* road = marker->road.Get();
            if (road == selfRoad) {
                // Never back out on the side the car came in on.
                std::vector<engine::Spline*> ofThisSide;
                for (const auto& other : *list)
                    if (other && other->road) ofThisSide.push_back(other->road.Get());
                std::erase_if(result, [&](engine::Spline* r) {
                    return std::find(ofThisSide.begin(), ofThisSide.end(), r) != ofThisSide.end();
                });
                break;
            }
            if (marker->roadType != RoadData::OUT) continue;
            // A zero chance never lets a small road through, even on a draw of exactly 0.
            if (!marker->issmallway || (smallway > 0 && engine::Random::value() <= smallway)) result.push_back(road);
        }
    }
    return result;
}

void TrafficCube::VisitFields(engine::FieldVisitor& v) {
    v.Field("up", up);
    v.Field("down", down);
    v.Field("right", right);
    v.Field("left", left);
}

engine::Spline* TrafficCube::PickRoadOnFrom(engine::Spline* road, TrafficCube** junction) {
    TrafficCube* cube = road ? RoadControlPoint::JunctionOf(road->lastVisibleControlPoint()) : nullptr;
    if (junction) *junction = cube;
    std::vector<engine::Spline*> choices;
    if (cube) choices = cube->ReturnCanUseRoad(road);
    std::erase_if(choices, [](engine::Spline* r) { return !r || r->controlPointCount() == 0; });
    if (choices.empty()) return nullptr;
    return choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
}
