/*
 * Checks where traffic spawn points are laid, when they make a car, and how the manager limits and
 * reuses cars. Points come from MakeCreatCarPoint and have to exist before the tests ask for
 * criminals, police cars or traffic at them. Some tests call the manager directly, while others
 * move a camera sphere into a point's trigger and let physics steps set it off. Chances of 0 and 1
 * take the randomness out where an exact result is needed.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/spline_control_point.h"
#include "game/criminals/criminal_ai_driver.h"
#include "game/criminals/criminal_car.h"
#include "game/traffic/car_maker_point.h"
#include "game/traffic/npc_car_ai.h"
#include "game/traffic/traffic_world.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;
using namespace traffic_testing;

class TrafficSpawnTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        NameGameLayers();
        traffic = MakeTrafficManager();
    }
    void TearDown() override {
        // Undoes the static switch made in SetUp, so later tests log as usual.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // A straight road along z whose segments have the given lengths.
    engine::Spline* RoadOfSegments(std::vector<float> lengths, float x = 0) {
        // The first control point is added up front, so n lengths give n + 1 points: {70, 20}
        // becomes z 0, 70 and 90.
        std::vector<Vector3> points{{x, 0, 0}};
        for (float l : lengths) points.push_back(points.back() + Vector3(0, 0, l));
        return MakeRoad("Road", points);
    }
    // The camera rig's trigger sphere, far from everything until moved.
    engine::GameObject* MakeCameraSphere(Vector3 at = {0, 0, -1000}) {
        auto* go = engine::GameObject::Create("CameraCtrl");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        go->GetComponent<engine::SphereCollider>()->SetRadius(3);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // A kinematic body without gravity stays where the test puts it, so the sphere enters and
        // leaves triggers only when moved on purpose.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        return go;
    }
    TrafficTest* traffic = nullptr;
};

// Points fall at 0, 30, 60 and so on, as long as they lie before the segment's end. A length of 30
// gives only the point at 0, while 60.5 still has room for the one at 60.
TEST_F(TrafficSpawnTest, PointsEveryThirtyUnitsFromEachSegmentStart) {
    struct Case {
        float length;
        std::vector<float> at;  // distances from the segment's start
    };
    const Case cases[] = {{70, {0, 30, 60}}, {30, {0}}, {25, {0}}, {60.5f, {0, 30, 60}}};
    for (const Case& c : cases) {
        // The extra segment of 10 adds one point of its own. It shows that spacing starts anew at
        // each segment, and accounts for the + 1 in the size check.
        engine::Spline* road = RoadOfSegments({c.length, 10});
        traffic->roads = {road};
        traffic->MakeCreatCarPoint();
        ASSERT_EQ(traffic->makeList.size(), c.at.size() + 1) << "segment of " << c.length;
        auto points = road->controlPoints();
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            CarMakerPoint* p = traffic->makeList[i].Get();
            EXPECT_NEAR(p->transform()->position().z, c.at[i], 1e-3f);
            EXPECT_EQ(p->target.Get(), points[1]) << "heads for the segment's end";
            EXPECT_NEAR(p->forwd.z, 1, 1e-5f);
            EXPECT_EQ(p->gameObject()->name(), "CarMakerPoint_" + std::to_string(i));
            EXPECT_EQ(p->transform()->parent(), traffic->carPointTargetParent.Get());
        }
        EXPECT_EQ(traffic->makeList.back()->target.Get(), points[2]);
        engine::DestroyImmediate(road->gameObject());
        Step();
    }
    // The last case makes three points plus one. Any left over from the three earlier cases would
    // push the count above 4.
    EXPECT_EQ(traffic->carPointTargetParent->childCount(), 4) << "earlier points are cleared";
}

// A 40-unit road has points at 0 and 30, so the valid indices are 0 and 1. The bad ones cover a
// negative index, the first past the end and one far beyond it.
TEST_F(TrafficSpawnTest, SpawnIndicesOutsideTheListAreReportedAndChangeNothing) {
    traffic->roads = {RoadOfSegments({40})};
    traffic->MakeCreatCarPoint();
    ASSERT_EQ(traffic->makeList.size(), 2u);
    engine::LogCapture log;
    for (int id : {-1, 2, 50}) {
        EXPECT_EQ(traffic->CreatCriminal(id, "Criminal1"), nullptr);
        traffic->CreatPoliceCar(id);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CreatCriminal: spawn point 2 does not exist"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CreatPoliceCar: spawn point -1 does not exist"));
    // A rejected index must not use up a real point.
    for (auto& p : traffic->makeList) EXPECT_TRUE(p->iscanmake);
}

// Index 1 is the point at z 30 in the first segment, so the criminal heads for control point 1 at
// z 70. Its waypoints are the road's three control points, and the point it used is closed to
// traffic.
TEST_F(TrafficSpawnTest, ACriminalStartsOnItsPointHeadingForThePointsTarget) {
    traffic->roads = {RoadOfSegments({70, 20})};
    traffic->MakeCreatCarPoint();
    CriminalCar* criminal = traffic->CreatCriminal(1, "Criminal1");
    ASSERT_NE(criminal, nullptr);
    auto* driver = criminal->GetComponent<CriminalAIDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->road.Get(), traffic->roads[0].Get());
    EXPECT_EQ(driver->currentWaypoint, 1);
    EXPECT_EQ(driver->waypoints.size(), 3u);
    EXPECT_FALSE(traffic->makeList[1]->iscanmake);
    EXPECT_NEAR(criminal->transform()->position().z, 30, 1e-3f);
}

TEST_F(TrafficSpawnTest, ChanceDecidesAndTheLimitHandsOverToThePool) {
    engine::Spline* road = RoadOfSegments({100});
    auto* target = road->ControlPoint(1);
    traffic->maxCars = 10;
    traffic->chance = 0;
    // With chance 0, fifty refusals show that the chance is asked before any car is made.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(traffic->CreatCars({0, 0, 1}, {0, 0, 10}, target), nullptr);

    traffic->chance = 0.3f;
    int made = 0;
    // At 0.3, 400 tries would give about 120 cars, so reaching ten is practically certain. Each
    // try is 10 units further along x, which keeps the new cars apart.
    for (int i = 0; i < 400 && traffic->LiveCarCount() < 10; ++i)
        if (traffic->CreatCars({0, 0, 1}, {static_cast<float>(i) * 10, 0, 0}, target)) ++made;
    EXPECT_EQ(made, 10);
    // Chance 1 rules out bad luck, so a null result can only come from the limit of ten.
    traffic->chance = 1;
    EXPECT_EQ(traffic->CreatCars({0, 0, 1}, {0, 0, 0}, target), nullptr) << "the eleventh car comes only from the pool";

    engine::GameObject* first = traffic->carList[0]->gameObject();
    // Putting a car away twice must not list it twice, or the pool could later hand the same
    // object to two callers.
    traffic->SetNoActive(first);
    traffic->SetNoActive(first);  // the second exit of the same car
    EXPECT_EQ(traffic->nousecar.size(), 1u);
    EXPECT_FALSE(first->activeSelf());
    // The pool is used although the limit is reached. The reused car must be active, usable and
    // turned to the new direction and target, with nothing left of its earlier trip.
    engine::GameObject* reused = traffic->CreatCars({1, 0, 0}, {5, 0, 5}, target);
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(traffic->nousecar.empty());
    EXPECT_EQ(traffic->carList.size(), 10u) << "a pooled car keeps its place";
    auto* driver = first->GetComponent<NpcCarAI>();
    EXPECT_TRUE(driver->iscanuse);
    EXPECT_EQ(driver->nowTarget.Get(), target->transform());
    EXPECT_NEAR(first->transform()->forward().x, 1, 1e-4f);
    EXPECT_EQ(traffic->CreatCars({1, 0, 0}, {5, 0, 5}, target), nullptr) << "the pool is empty again";
}

TEST_F(TrafficSpawnTest, APointMakesNothingWhileSomethingStandsInItsTrigger) {
    traffic->chance = 1;
    traffic->roads = {RoadOfSegments({40})};
    traffic->MakeCreatCarPoint();
    CarMakerPoint* point = traffic->makeList[1].Get();
    engine::GameObject* camera = MakeCameraSphere();
    Step(2);

    // A box parked on the point: the camera reaching it makes nothing.
    auto* parked = engine::GameObject::Create("Parked");
    parked->transform()->SetPosition(point->transform()->position() + Vector3(0, 1, 0));
    parked->AddComponent<engine::BoxCollider>();
    parked->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Step(2);
    // The count includes whatever is inside the trigger. The parked box makes 1, and the camera
    // sphere arriving makes 2, so the camera itself is counted too.
    EXPECT_EQ(point->bodys, 1);
    camera->transform()->SetPosition(point->transform()->position());
    Step(2);
    EXPECT_EQ(traffic->LiveCarCount(), 0);
    EXPECT_EQ(point->bodys, 2);

    // The camera leaves, the box leaves; the camera coming back makes a car.
    camera->transform()->SetPosition({0, 0, -1000});
    // The box is destroyed without moving out first, and the count must still come down to 0;
    // otherwise the point would stay blocked.
    engine::DestroyImmediate(parked);
    Step(2);
    EXPECT_EQ(point->bodys, 0);
    camera->transform()->SetPosition(point->transform()->position());
    // Stops as soon as a car appears, so the count below is read close to the moment it was made.
    for (int i = 0; i < 10 && traffic->LiveCarCount() == 0; ++i) Step(1);
    ASSERT_EQ(traffic->LiveCarCount(), 1);
    // Counted at once, before any physics step has seen the new car inside.
    auto carColliders = traffic->carList[0]->gameObject()->GetComponentsInChildren<engine::Collider>();
    // The 1 is the camera sphere. Adding the new car's colliders at once keeps the point occupied
    // even before physics reports them.
    EXPECT_EQ(point->bodys, 1 + static_cast<int>(carColliders.size()));
}

TEST_F(TrafficSpawnTest, TheMissionsStartPointsNeverMakeTraffic) {
    traffic->chance = 1;
    traffic->roads = {RoadOfSegments({100})};
    traffic->MakeCreatCarPoint();
    // 100 units give points at 0, 30, 60 and 90. Indices 0 and 2 are taken below, which leaves 1
    // free for the final check.
    ASSERT_EQ(traffic->makeList.size(), 4u);
    traffic->CreatPoliceCar(0);  // no level here: only the point is taken
    CriminalCar* criminal = traffic->CreatCriminal(2, "Criminal1");
    ASSERT_NE(criminal, nullptr);
    engine::DestroyImmediate(criminal->gameObject());  // an empty trigger: only the flag holds it back
    engine::GameObject* camera = MakeCameraSphere();
    Step(2);
    // The camera goes away between visits, so each point sees a fresh entry and not a sphere that
    // was there already.
    for (int id : {0, 2}) {
        camera->transform()->SetPosition(traffic->makeList[static_cast<std::size_t>(id)]->transform()->position());
        Step(2);
        EXPECT_EQ(traffic->LiveCarCount(), 0) << "point " << id;
        camera->transform()->SetPosition({0, 0, -1000});
        Step(2);
    }
    // Without this check the test would also pass if the camera could set off no point at all.
    camera->transform()->SetPosition(traffic->makeList[1]->transform()->position());
    Step(2);
    EXPECT_EQ(traffic->LiveCarCount(), 1) << "a free point beside them does";
}

// Box B enters while A is inside and stays when A is destroyed, so the count must go from 2 to 1.
// If only the first entry counted, it would drop to 0 and the camera would put a car on top of B.
TEST_F(TrafficSpawnTest, EveryColliderInsideCountsNotOnlyTheFirst) {
    traffic->chance = 1;
    traffic->roads = {RoadOfSegments({40})};
    traffic->MakeCreatCarPoint();
    CarMakerPoint* point = traffic->makeList[0].Get();
    auto box = [&](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(point->transform()->position() + Vector3(0, 1, 0));
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return go;
    };
    engine::GameObject* a = box("A");
    Step(2);
    engine::GameObject* b = box("B");  // enters while A is inside
    Step(2);
    engine::DestroyImmediate(a);
    Step(2);
    EXPECT_EQ(point->bodys, 1) << "B is still inside";
    engine::GameObject* camera = MakeCameraSphere(point->transform()->position());
    Step(2);
    EXPECT_EQ(traffic->LiveCarCount(), 0) << "no car is made on top of B";
    (void)b;
    (void)camera;
}

}  // namespace
