/*
 * Start readies the roads as the flags ask, and Init, half a second later, lays the spawn points
 * if wanted and starts the mission. CreatCriminal and CreatPoliceCar look their spawn point up by
 * its index in makeList, so the order of roads and points decides where they appear. Traffic cars
 * sit in two lists: carList keeps a car while it lives, driving or pooled, and nousecar holds the
 * pooled ones. CreatCars builds new cars until carList reaches maxCars and from then on reuses
 * what SetNoActive has put in nousecar.
 */
#include "game/traffic/traffic_test.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"
#include "game/criminals/criminal_ai_driver.h"
#include "game/criminals/criminal_car.h"
#include "game/cars/police_car.h"
#include "game/hud/card.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"
#include "game/level/mission_ctrl.h"
#include "game/traffic/car_maker_point.h"
#include "game/traffic/npc_car_ai.h"
#include "game/traffic/road_data.h"
#include "game/traffic/traffic_cube.h"

ENGINE_REGISTER_COMPONENT(TrafficTest, "TrafficTest", engine::Component, ENGINE_METHOD(TrafficTest, Init),
                          ENGINE_METHOD(TrafficTest, MakeCreatCarPoint), ENGINE_METHOD(TrafficTest, ClearCreatCarPoint),
                          ENGINE_METHOD(TrafficTest, RefreshImmediately),
                          ENGINE_METHOD(TrafficTest, DistableAutoRefresh),
                          ENGINE_METHOD(TrafficTest, CaculatorTrafficCube))

using engine::Vector3;

namespace {
// A zero direction has no heading to look along, so it gives the identity rotation.
engine::Quaternion Facing(Vector3 f) {
    return f.SqrMagnitude() > 0 ? engine::Quaternion::LookRotation(f) : engine::Quaternion::Identity();
}
}  // namespace

void TrafficTest::Start() {
    // Set before the rest, since TrafficCube reads its small road chance through this handle and
    // takes 0 while it is empty.
    single = this;
    if (refreshRoadInStart) RefreshImmediately();
    if (disableRoadAutoRefresh) DistableAutoRefresh();
    if (recalucationTrafficCube) CaculatorTrafficCube();
    if (GameRunCtrl* run = GameRunCtrl::GetSingle(); run && run->ui) {
        if (run->ui->card) run->ui->card->Hide();
        // The HUD's black mask; sent by name so a HUD without one is no error.
        run->ui->gameObject()->SendMessage("InitBlackMask");
    }
    // Called by name, so Init must stay in the registered method list above.
    Invoke("Init", 0.5f);
}

void TrafficTest::OnDestroy() {
    // Clears the handle only while it still points here, so a manager that started later keeps its
    // place.
    if (single.Get() == this) single.Reset();
}

void TrafficTest::Init() {
    // Laid before the mission starts, so makeList is already filled when the mission's Init runs.
    if (autoMakeCarCreatePoint) MakeCreatCarPoint();
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    if (!run || !run->mission) {
        engine::Log::Error("TrafficTest: no level controller with a mission to start");
        return;
    }
    run->mission->Init();
}

void TrafficTest::RefreshImmediately() {
    for (auto& road : roads)
        if (road) road->Refresh(true, true, false);
}

void TrafficTest::DistableAutoRefresh() {
    for (auto& road : roads) {
        if (!road) continue;
        road->autoRefresh = false;
        road->autoRefreshLength = false;
        road->autoRefreshOrientation = false;
    }
}

void TrafficTest::CaculatorTrafficCube() {
    // The end points' positions are compared with the markers below, so the roads are brought up
    // to date first.
    RefreshImmediately();
    for (auto& road : roads)
        if (road) SearchTrafficCube(road.Get());
}

// Tries both ends of the road against each junction. A marker holds one road, so a later road
// whose end also lies in range replaces the earlier one.
void TrafficTest::SearchTrafficCube(engine::Spline* targetRoad) {
    if (!targetRoad) return;
    engine::SplineControlPoint* ends[] = {targetRoad->firstVisibleControlPoint(), targetRoad->lastVisibleControlPoint()};
    for (auto& cube : trafficCubeList) {
        if (!cube) continue;
        for (engine::SplineControlPoint* end : ends) {
            if (!end) continue;
            if (RoadData* marker = RaodDataCondition(cube.Get(), end->transform()->position())) {
                marker->road = targetRoad;
                // The marker's Init works from its road field, so the road has to be assigned
                // before this call.
                marker->Init();
            }
        }
    }
}

RoadData* TrafficTest::RaodDataCondition(const TrafficCube* targetCube, Vector3 currentPosition) const {
    if (!targetCube) return nullptr;
    // The sides are tried in this order and the first with a match wins, even if a marker on a
    // later side is nearer.
    for (const auto* list : {&targetCube->up, &targetCube->down, &targetCube->left, &targetCube->right})
        if (RoadData* found = RaodDataCondition(*list, currentPosition)) return found;
    return nullptr;
}

RoadData* TrafficTest::RaodDataCondition(const std::vector<engine::Handle<RoadData>>& roadDataList,
                                         Vector3 currentPosition) const {
    RoadData* found = nullptr;
    // There is no break, so the last marker in range wins, not the nearest. The limit is
    // inclusive: with the default of 1, a marker exactly 1 away still matches.
    for (const auto& marker : roadDataList)
        if (marker && Vector3::Distance(marker->transform()->position(), currentPosition) <=
                          maxOffsetBetweenRoadDataAndPoint)
            found = marker.Get();
    return found;
}

void TrafficTest::MakeCreatCarPoint() {
    // Old points go first, so running this again starts the indices from 0 and leaves no doubles.
    ClearCreatCarPoint();
    auto pointTemplate = engine::Resources::Load(makeCarPoint);
    if (!pointTemplate) {
        engine::Log::Error("TrafficTest: no spawn point template '" + makeCarPoint + "'; no spawn points laid");
        return;
    }
    for (auto& road : roads) {
        if (!road) continue;
        std::vector<engine::SplineControlPoint*> points = road->controlPoints();
        // Written as i + 1 < size because size() - 1 would wrap round for a road without points.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (!points[i] || !points[i + 1]) continue;
            Vector3 p0 = points[i]->transform()->position();
            Vector3 p1 = points[i + 1]->transform()->position();
            float length = Vector3::Distance(p0, p1);
            Vector3 d = (p1 - p0).Normalized();
            // Points stand at 0, 30, 60 and so on, strictly short of the segment's end. A 70 long
            // segment gets three; a 60 long one gets two, as the next segment's first point covers
            // its end. A segment of zero length gets none, so its empty direction is never used.
            for (int k = 0; static_cast<float>(k) * kSpawnSpacing < length; ++k) {
                engine::GameObject* go = engine::Instantiate(*pointTemplate, p0 + d * (static_cast<float>(k) * kSpawnSpacing),
                                                             Facing(d), carPointTargetParent.Get());
                if (!go) return;
                auto* point = go->GetComponent<CarMakerPoint>();
                if (!point) {
                    engine::Log::Error("TrafficTest: the spawn point template '" + makeCarPoint + "' has no CarMakerPoint");
                    engine::DestroyImmediate(go);
                    return;
                }
                point->forwd = d;
                // Cars made here head for the far end of the segment, the same way as forwd.
                point->target = points[i + 1];
                // The number in the name is the point's index in makeList, taken before it is
                // added.
                go->SetName(pointTemplate->name + "_" + std::to_string(makeList.size()));
                makeList.emplace_back(point);
            }
        }
    }
    engine::Log::Error(engine::Format("MakeCreatCarPoint:{0} --> {1}", makeList.size(),
                                      engine::Time::realtimeSinceStartup()));
}

void TrafficTest::ClearCreatCarPoint() {
    DestoryPointArray(makeList);
    if (engine::Transform* parent = carPointTargetParent.Get()) {
        // Sweeps up spawn points under the parent that makeList did not hold. It walks a copy of
        // the child list, so removals cannot disturb the loop, and skips those already marked for
        // destruction just above.
        for (engine::Transform* child : std::vector<engine::Transform*>(parent->Children()))
            if (child->GetComponent<CarMakerPoint>() && !child->gameObject()->IsDestroyRequested()) {
                child->gameObject()->SetActive(false);
                engine::Destroy(child->gameObject());
            }
    }
}

void TrafficTest::DestoryPointArray(std::vector<engine::Handle<CarMakerPoint>>& array) {
    for (auto& point : array) {
        if (!point) continue;
        // Switched off at once, so the point does not stay active while its destruction is
        // pending.
        point->gameObject()->SetActive(false);
        engine::Destroy(point->gameObject());
    }
    array.clear();
}

CarMakerPoint* TrafficTest::SpawnPoint(int id, const char* caller) const {
    // The negative test comes before the cast, which would turn -1 into a huge index. A slot whose
    // point has been destroyed counts as missing too.
    if (id < 0 || static_cast<std::size_t>(id) >= makeList.size() || !makeList[static_cast<std::size_t>(id)]) {
        engine::Log::Error(engine::Format("{0}: spawn point {1} does not exist (there are {2})", caller, id,
                                          makeList.size()));
        return nullptr;
    }
    return makeList[static_cast<std::size_t>(id)].Get();
}

CriminalCar* TrafficTest::CreatCriminal(int id, const std::string& criminalCar) {
    engine::Log::Error(engine::Format("CreatCriminal : {0}  makeList.count:{1} --> {2}", id, makeList.size(),
                                      engine::Time::realtimeSinceStartup()));
    CarMakerPoint* point = SpawnPoint(id, "CreatCriminal");
    if (!point) return nullptr;
    auto criminalTemplate = engine::Resources::Load(criminalCar);
    if (!criminalTemplate) return nullptr;
    engine::Transform* at = point->transform();
    engine::GameObject* go = engine::Instantiate(*criminalTemplate, at->position(), at->rotation());
    if (!go) return nullptr;
    if (auto* driver = go->GetComponent<CriminalAIDriver>(); driver && point->target) {
        driver->RefrashRoad(point->target->spline());
        // A negative index is raised to 0, so the driver starts at the road's first waypoint.
        driver->currentWaypoint = std::max(0, point->target->index());
    }
    // Reached only once the car exists, so a missing template leaves the point free for traffic.
    point->iscanmake = false;
    auto* criminal = go->GetComponent<CriminalCar>();
    if (!criminal) engine::Log::Error("CreatCriminal: the template '" + criminalCar + "' has no CriminalCar");
    return criminal;
}

void TrafficTest::CreatPoliceCar(int id) {
    CarMakerPoint* point = SpawnPoint(id, "CreatPoliceCar");
    if (!point) return;
    point->iscanmake = false;
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    if (!run || !run->policeCar) {
        engine::Log::Error("CreatPoliceCar: the level has no police car to place");
        return;
    }
    engine::Transform* car = run->policeCar->transform();
    // Moves the level's existing police car instead of making one, raised by carInitUpOffset along
    // world up.
    car->SetPositionAndRotation(point->transform()->position() + Vector3::Up() * carInitUpOffset, Facing(point->forwd));
}

void TrafficTest::DropDeadCars() {
    std::erase_if(carList, [](const engine::Handle<NpcCarAI>& c) { return !c; });
    std::erase_if(nousecar, [](const engine::Handle<engine::GameObject>& c) { return !c; });
}

int TrafficTest::LiveCarCount() const {
    // Counts without erasing, so dead handles still in the list are passed over.
    return static_cast<int>(std::count_if(carList.begin(), carList.end(), [](const auto& c) { return bool(c); }));
}

// Needs a non-null sstarget; CreatCars has checked it before either call.
void TrafficTest::PlaceCar(engine::GameObject* carObject, Vector3 f, Vector3 point, engine::SplineControlPoint* sstarget) {
    if (auto* driver = carObject->GetComponent<NpcCarAI>()) {
        driver->trafficWay = sstarget->spline();
        driver->nowTarget = sstarget->transform();
    }
    carObject->transform()->SetPositionAndRotation(point, Facing(f));
}

void TrafficTest::StopBody(engine::GameObject* carObject) {
    // Only a body driven by physics has its motion cleared, so a reused car does not carry on with
    // the speed of its last drive.
    if (auto* body = carObject->GetComponent<engine::Rigidbody>(); body && !body->isKinematic()) {
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
    }
}

engine::GameObject* TrafficTest::CreatCars(Vector3 f, Vector3 point, engine::SplineControlPoint* sstarget) {
    // With a chance of 0.3, a draw of 0.25 goes on and 0.45 makes no car. The first test keeps a
    // chance of 0 from passing on a draw of exactly 0.
    if (chance <= 0 || engine::Random::value() > chance) return nullptr;
    if (!sstarget || !sstarget->spline()) {
        engine::Log::Error("TrafficTest: a spawn point without a road target cannot make a car");
        return nullptr;
    }
    // Destroyed cars must leave both lists first: they would use up places under maxCars, and the
    // front of the pool could be an empty handle.
    DropDeadCars();
    // Pooled cars count towards the limit. With maxCars at 10, seven driving and three pooled fill
    // it, so the next car comes from the pool; with nine in all a new one is built, even if some
    // are pooled.
    if (static_cast<int>(carList.size()) < maxCars) {
        if (car.empty()) {
            engine::Log::Error("TrafficTest: no traffic car templates");
            return nullptr;
        }
        const std::string& name = car[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(car.size())))];
        auto carTemplate = engine::Resources::Load(name);
        if (!carTemplate) return nullptr;
        engine::GameObject* go = engine::Instantiate(*carTemplate, point, Facing(f));
        if (!go) return nullptr;
        auto* driver = go->GetComponent<NpcCarAI>();
        if (!driver) {
            engine::Log::Error("TrafficTest: the traffic car template '" + name + "' has no NpcCarAI");
            engine::DestroyImmediate(go);
            return nullptr;
        }
        PlaceCar(go, f, point, sstarget);
        carList.emplace_back(driver);
        return go;
    }
    if (nousecar.empty()) return nullptr;
    engine::GameObject* go = nousecar.front().Get();
    // The car pooled longest is taken first. Unless it leaves the list, IsPooled stays true and
    // SetNoActive would ignore it the next time it is left behind.
    nousecar.erase(nousecar.begin());
    // Placed before it wakes, so its colliders come back where it now stands.
    PlaceCar(go, f, point, sstarget);
    go->SetActive(true);
    StopBody(go);
    if (auto* driver = go->GetComponent<NpcCarAI>()) {
        // The reused car already has its new road and target from PlaceCar when its driver is set
        // up again.
        driver->Init();
        driver->ResetCar();
    }
    return go;
}

bool TrafficTest::IsPooled(const engine::GameObject* setcar) const {
    return std::any_of(nousecar.begin(), nousecar.end(), [&](const auto& c) { return c.Get() == setcar; });
}

void TrafficTest::SetNoActive(engine::GameObject* setcar) {
    // A car leaves the camera's sphere once per collider it has; only the first exit pools it.
    if (!setcar || IsPooled(setcar)) return;
    // Listed before it is switched off, so a repeated call during SetActive already finds it
    // pooled.
    nousecar.emplace_back(setcar);
    setcar->SetActive(false);
}

// The static single is left out; Start sets it anew.
void TrafficTest::VisitFields(engine::FieldVisitor& v) {
    v.Field("makeCarPoint", makeCarPoint);
    v.Field("autoMakeCarCreatePoint", autoMakeCarCreatePoint);
    v.Field("carPointTargetParent", carPointTargetParent);
    v.Field("roads", roads);
    v.Field("trafficCubeList", trafficCubeList);
    v.Field("maxOffsetBetweenRoadDataAndPoint", maxOffsetBetweenRoadDataAndPoint);
    v.Field("car", car);
    v.Field("carList", carList);
    v.Field("nousecar", nousecar);
    v.Field("makeList", makeList);
    v.Field("maxCars", maxCars);
    v.Field("chance", chance);
    v.Field("smallway", smallway);
    v.Field("refreshRoadInStart", refreshRoadInStart);
    v.Field("disableRoadAutoRefresh", disableRoadAutoRefresh);
    v.Field("recalucationTrafficCube", recalucationTrafficCube);
    v.Field("carInitUpOffset", carInitUpOffset);
    v.Field("resetCarPosition", resetCarPosition);
    v.Field("resetCarUpRotation", resetCarUpRotation);
}
