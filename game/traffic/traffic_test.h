#pragma once
// The level's traffic manager: ties road ends to junctions, lays spawn points along the roads,
// spawns the mission's criminals and places the police car, and makes traffic cars around the
// chase camera up to a limit, reusing the ones the camera left behind.
//
// The roads and junctions live in the game scene beside it (scene references cannot reach into
// the city scene, which only holds what is seen and collided with).

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace engine {
class Spline;
class SplineControlPoint;
}  // namespace engine
class CarMakerPoint;
class CriminalCar;
class NpcCarAI;
class RoadData;
class TrafficCube;

class TrafficTest : public engine::Component {
    ENGINE_COMPONENT(TrafficTest)
public:
    static constexpr float kSpawnSpacing = 30;

    std::string makeCarPoint;  // spawn point template in the resources
    bool autoMakeCarCreatePoint = false;
    engine::Handle<engine::Transform> carPointTargetParent;
    std::vector<engine::Handle<engine::Spline>> roads;
    std::vector<engine::Handle<TrafficCube>> trafficCubeList;
    float maxOffsetBetweenRoadDataAndPoint = 1;
    std::vector<std::string> car;  // traffic car templates in the resources
    std::vector<engine::Handle<NpcCarAI>> carList;
    std::vector<engine::Handle<engine::GameObject>> nousecar;
    std::vector<engine::Handle<CarMakerPoint>> makeList;
    int maxCars = 10;
    float chance = 0.3f;
    float smallway = 0.1f;
    bool refreshRoadInStart = false;
    bool disableRoadAutoRefresh = false;
    bool recalucationTrafficCube = false;
    float carInitUpOffset = 2;
    static inline engine::Handle<TrafficTest> single;
    float resetCarPosition = 2;
    float resetCarUpRotation = 85;

    void Init();
    void MakeCreatCarPoint();
    // Null, with an error, for an index outside the spawn points or a missing template.
    CriminalCar* CreatCriminal(int id, const std::string& criminalCar);
    void CreatPoliceCar(int id);
    // The car made or reused at 'point', or null when none was.
    engine::GameObject* CreatCars(engine::Vector3 f, engine::Vector3 point, engine::SplineControlPoint* sstarget);
    void SetNoActive(engine::GameObject* setcar);
    bool IsPooled(const engine::GameObject* setcar) const;
    void ClearCreatCarPoint();
    void DestoryPointArray(std::vector<engine::Handle<CarMakerPoint>>& array);
    void RefreshImmediately();
    void DistableAutoRefresh();
    void CaculatorTrafficCube();
    void SearchTrafficCube(engine::Spline* targetRoad);
    RoadData* RaodDataCondition(const TrafficCube* targetCube, engine::Vector3 currentPosition) const;
    RoadData* RaodDataCondition(const std::vector<engine::Handle<RoadData>>& roadDataList,
                                engine::Vector3 currentPosition) const;
    // Traffic cars alive now, pooled or driving.
    int LiveCarCount() const;

    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    CarMakerPoint* SpawnPoint(int id, const char* caller) const;
    void PlaceCar(engine::GameObject* carObject, engine::Vector3 f, engine::Vector3 point,
                  engine::SplineControlPoint* sstarget);
    static void StopBody(engine::GameObject* carObject);
    void DropDeadCars();
};
