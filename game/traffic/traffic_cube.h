#pragma once
// A junction: the road ends on each of its four sides, and the choice of roads for a car that
// arrives on one of them.

#include <vector>

#include "engine/core/core.h"

namespace engine {
class Spline;
}
class RoadData;

class TrafficCube : public engine::Component {
    ENGINE_COMPONENT(TrafficCube)
public:
    std::vector<engine::Handle<RoadData>> up, down, right, left;

    // The roads a car arriving on 'selfRoad' may take next, as a new list: the outgoing roads of
    // every side but the one it came in on, small ones only with the traffic manager's smallway
    // chance. A road listed on two sides comes twice. Markers without a road count as absent.
    std::vector<engine::Spline*> ReturnCanUseRoad(const engine::Spline* selfRoad) const;
    // One of the roads that lead on from the junction at the end of 'road', picked at random among
    // those with control points; null when there is no junction or no such road. Every driver
    // picks its next road this way.
    static engine::Spline* PickRoadOnFrom(engine::Spline* road, TrafficCube** junction = nullptr);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
