/*
 * Checks the driver of the criminal cars: its obstacle rays, its steering and braking, the way it
 * backs out when stuck, and how it follows roads through junctions. Most tests use a bare body at
 * the origin that faces +z, with small balls as obstacles and single waypoints at chosen angles.
 * Each test steps the physics and reads what the driver has decided: steering, torque, brake
 * power, reversing, road and waypoint index. Trigger handlers are called directly, with Speed
 * written by hand just before. A second fixture builds a car on wheels where tyre friction, skid
 * particles or the navigation agent matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/gui.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/vehicle/vehicle_builder.h"
#include "game/criminals/criminal_world.h"
#include "game/traffic/traffic_world.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

constexpr float kDegToRad = 0.017453292f;

// A point 'distance' ahead of the origin, turned 'degrees' to the right (positive) or left.
Vector3 Ahead(float degrees, float distance) {
    // Zero degrees is straight ahead along +z, so the sine goes to x: 90 degrees at distance 1
    // gives (1, 0, 0).
    return {std::sin(degrees * kDegToRad) * distance, 0, std::cos(degrees * kDegToRad) * distance};
}

class CriminalAIDriverTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* go = criminal_testing::MakeDriverBody("Criminal", {});
        driver = go->GetComponent<CriminalAIDriver>();
        // Set while the object is still inactive, so the driver wakes with its rays able to see
        // each layer.
        driver->raycastLayers = engine::LayerMask::Everything();
        go->SetActive(true);
        body = go->GetComponent<engine::Rigidbody>();
        controller = go->GetComponent<engine::VehicleController>();
    }

    // A small ball whose near side lies 'distance' ahead along 'degrees'.
    engine::GameObject* Obstacle(float degrees, float distance) {
        constexpr float r = 0.1f;
        auto* go = engine::GameObject::Create("Obstacle");
        // The ball's centre is pushed back by its radius, because a ray measures to the surface:
        // for distance 5 the centre lies at 5.1.
        go->transform()->SetPosition(Ahead(degrees, distance + r));
        go->AddComponent<engine::SphereCollider>()->SetRadius(r);
        return go;
    }

    // A waypoint far enough not to count as passed.
    void HeadFor(Vector3 at) {
        auto* go = engine::GameObject::Create("Waypoint");
        go->transform()->SetPosition(at);
        // Replaces the whole list with one point, so there is no next waypoint to move on to.
        driver->waypoints = {go->transform()};
        driver->currentWaypoint = 0;
    }

    // Sets the velocity along world z, which is forward only while the car still has its first
    // heading.
    void SetSpeedKmh(float kmh) { body->SetVelocity({0, 0, kmh / 3.6f}); }
    void Physics(double seconds = 0.1) { StepSeconds(seconds); }

    CriminalAIDriver* driver = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::VehicleController* controller = nullptr;
};

// One ball, the angle of the ray it should meet, and what that ray should advise: steering away
// from the hit, or brake power for the long ray.
struct RayCase {
    const char* ray;
    float degrees;
    float distance;
    float steerAdvice;
    float longBraking;
};

void PrintTo(const RayCase& c, std::ostream* out) { *out << c.ray << " at " << c.distance; }

// The plain fixture with the row added; it is already a GoogleTest fixture, so only the parameter
// interface is needed.
class CriminalAIDriverRays : public CriminalAIDriverTest, public testing::WithParamInterface<RayCase> {};

TEST_P(CriminalAIDriverRays, AdviseByTheDistanceOfTheHit) {
    const RayCase& c = GetParam();
    Obstacle(c.degrees, c.distance);
    Physics();
    EXPECT_NEAR(driver->newInputSteer, c.steerAdvice, 1e-3f);
    // The long ray brakes but gives no steering advice, so by itself it does not set the
    // raycasting flag. Tests that need the flag therefore put a ball in the way of another ray
    // too.
    EXPECT_EQ(driver->raycasting, c.steerAdvice != 0);
    EXPECT_NEAR(driver->longRayBraking, c.longBraking, 0.1f);
}

// The advice fades in a straight line with distance. The tight rays fit 1 - d / 20: 0.75 at 5 and
// 0.5 at 10. The wide ones fit half of that, 0.25 at 10. The side rays fit 0.5 x (1 - d / 4):
// 0.375 at 1. The long ray fits 500 x (1 - d / 20), 375 at 5. A hit on the right steers left,
// which is negative. The rows with distances of 20.5, 4.5 and 25 lie out of reach.
INSTANTIATE_TEST_SUITE_P(
    Table, CriminalAIDriverRays,
    testing::Values(RayCase{"tight right", 7, 5, -0.75f, 0}, RayCase{"tight right", 7, 20.5f, 0, 0},
                    RayCase{"tight left", -7, 10, 0.5f, 0}, RayCase{"wide right", 25, 10, -0.25f, 0},
                    RayCase{"wide left", -25, 15, 0.125f, 0}, RayCase{"side right", 90, 1, -0.375f, 0},
                    RayCase{"side left", -90, 3, 0.125f, 0}, RayCase{"side left", -90, 4.5f, 0, 0},
                    RayCase{"long", 0, 5, 0, 375}, RayCase{"long", 0, 25, 0, 0}));

// The first two balls count: -0.75 from the right and +0.25 from the left. The other two lie
// closer on their rays and would change the sum clearly, the last by -0.375, if the trigger or the
// layer mask were not respected.
TEST_F(CriminalAIDriverTest, RaysSumTheirAdviceAndIgnoreTriggersAndOtherLayers) {
    Obstacle(7, 5);
    Obstacle(-25, 10);
    engine::GameObject* zone = Obstacle(-7, 2);
    zone->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    engine::GameObject* npc = Obstacle(90, 1);
    npc->SetLayer(10);
    // Only layer 0 is left in the mask, so the ball on layer 10 drops out.
    driver->raycastLayers = {1u << 0};
    Physics();
    EXPECT_NEAR(driver->newInputSteer, -0.75f + 0.25f, 1e-3f);
}

// The waypoint's angle as a share of the controller's maximum steering angle, and the steering
// expected from it.
struct AngleCase {
    float shareOfMaxAngle;
    float steering;
};

class CriminalAIDriverAngle : public CriminalAIDriverTest, public testing::WithParamInterface<AngleCase> {};

TEST_P(CriminalAIDriverAngle, SteersByTheTurnToTheWaypoint) {
    // Leaves out the navigation agent's part, so the steering comes from the waypoint angle alone.
    driver->caculateDesiredVelocity = false;
    HeadFor(Ahead(GetParam().shareOfMaxAngle * controller->maxSteerAngle, 200));
    // Kept short, so the car has hardly moved and the angle to the point 200 away is still the one
    // set up.
    Physics(0.04);
    EXPECT_NEAR(driver->inputSteer(), GetParam().steering, 2e-3f);
}

// Larger shares are raised by half, 0.4 x 1.5 = 0.6, while small ones pass unchanged. The row at
// 0.25 lies on the border and must not be raised, which would give 0.375. The negative row checks
// that the border is tested on the size and not on the signed value.
INSTANTIATE_TEST_SUITE_P(Shares, CriminalAIDriverAngle,
                         testing::Values(AngleCase{0, 0}, AngleCase{0.4f, 0.6f}, AngleCase{0.2f, 0.2f},
                                         AngleCase{-0.4f, -0.6f}, AngleCase{0.25f, 0.25f}));

TEST_F(CriminalAIDriverTest, BlendedSteeringClampsTheAngleAndMirrorsWhenReversing) {
    // 2 x the maximum angle, x 1.5: an angle steering of 3, clamped to 2; no agent, no rays.
    HeadFor(Ahead(2 * controller->maxSteerAngle, 200));
    Physics(0.04);
    EXPECT_NEAR(driver->inputSteer(), 1, 1e-3f);
    // With the angle switched off too, no source of steering remains and the result must be
    // exactly zero, not the last value.
    driver->caculateTargetPointAngle = false;
    Physics(0.04);
    EXPECT_NEAR(driver->inputSteer(), 0, 1e-6f);
    driver->caculateTargetPointAngle = true;
    // The waypoint is still to the right, yet the steering must come out negative: when backing,
    // the wheel is turned the other way to bring the nose round.
    driver->reversing = true;
    Obstacle(0, 10);  // keeps the rays busy, so reversing stays
    Obstacle(-7, 10);
    Physics(0.04);
    EXPECT_LT(driver->inputSteer(), 0);
    EXPECT_FLOAT_EQ(driver->inputTorque(), -1);
}

// The brake power fits 500 x the steering, so 0.5 gives 250, but only at higher speed. At 20 km/h
// the power is not cut at once: it fades over the following steps and is gone a second later.
TEST_F(CriminalAIDriverTest, BrakesForSteeringAtSpeedAndLetsGoBelowIt) {
    driver->caculateDesiredVelocity = false;
    // Angle steering 1/3 x 1.5 = 0.5.
    HeadFor(Ahead(controller->maxSteerAngle / 3, 400));
    SetSpeedKmh(30);
    Physics(0.04);
    // The brake check rests on this steering value, so the test stops here if it is wrong.
    ASSERT_NEAR(driver->inputSteer(), 0.5f, 2e-3f);
    EXPECT_NEAR(driver->BrakePower(), 250, 2);

    SetSpeedKmh(20);
    Physics(0.04);
    float faded = driver->BrakePower();
    EXPECT_LT(faded, 250);
    EXPECT_GT(faded, 0);
    Physics(1);
    EXPECT_NEAR(driver->BrakePower(), 0, 1);
}

// The driver speaks in torque and the controller takes a share from 0 to 1: 500 / 2000 = 0.25, and
// reading multiplies back. With a torque of 0 there is nothing to divide by, so the call logs an
// error and leaves the input at 0.25.
TEST_F(CriminalAIDriverTest, BrakePowerIsToldInTheControllersTorque) {
    controller->brakeTorque = 2000;
    driver->SetBrakePower(500);
    EXPECT_FLOAT_EQ(controller->brakeInput(), 0.25f);
    EXPECT_FLOAT_EQ(driver->BrakePower(), 500);
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    controller->brakeTorque = 0;
    driver->SetBrakePower(100);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "brake torque"));
    controller->brakeTorque = 2000;
    EXPECT_FLOAT_EQ(controller->brakeInput(), 0.25f);
}

// The check for being stuck comes about every six seconds: at 5.9 s the car still pushes forward,
// at 6.1 s it backs out with the steering mirrored. Reversing lasts while the rays report
// something and ends soon after both obstacles are gone.
TEST_F(CriminalAIDriverTest, AStuckCarBacksOutAtTheNextCheckUntilTheRaysAreClear) {
    driver->caculateDesiredVelocity = false;
    HeadFor(Ahead(10, 200));
    engine::GameObject* wall = Obstacle(0, 3);
    // Needed beside the wall: the wall meets just the long ray, which does not count as a ray
    // contact for the steering.
    engine::GameObject* post = Obstacle(-7, 4);
    // Pressed against the wall: hardly moving, and never faster than 2 km/h.
    Physics(5.9);
    EXPECT_FALSE(driver->reversing);
    EXPECT_GT(driver->inputSteer(), 0);
    Physics(0.2);
    ASSERT_TRUE(driver->reversing);
    EXPECT_FLOAT_EQ(driver->inputTorque(), -1);
    EXPECT_LT(driver->inputSteer(), 0);

    engine::Destroy(wall);
    engine::Destroy(post);
    Physics();
    EXPECT_FALSE(driver->reversing);
    EXPECT_GT(driver->inputTorque(), 0);
}

// The rays are busy here as in the stuck case, so it is the speed of 10 km/h alone that must keep
// the car from reversing.
TEST_F(CriminalAIDriverTest, AMovingCarIsNotReversedByTheCheck) {
    // A wall alongside keeps the right side ray busy the whole way.
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({2, 0, 100});
    // Centred at z = 100 and 200 long, so it runs from z = 0 to 200, with its near face at x =
    // 1.9, within reach of the side ray.
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 2, 200});
    SetSpeedKmh(10);
    Physics(6.1);
    EXPECT_FALSE(driver->reversing);
}

// With the AI off, other code can steer the car, so the driver must not overwrite -1 and 0,
// although a waypoint and an obstacle both call for something else. The ray result is still worked
// out and can be read.
TEST_F(CriminalAIDriverTest, WithoutTheAiSteeringAndThrottleStayAsWrittenWhileTheRaysGoOn) {
    HeadFor(Ahead(30, 200));
    driver->isUseAI = false;
    driver->SetInputSteer(-1);
    driver->SetInputTorque(0);
    Obstacle(7, 5);
    Physics();
    EXPECT_FLOAT_EQ(driver->inputSteer(), -1);
    EXPECT_FLOAT_EQ(driver->inputTorque(), 0);
    EXPECT_NEAR(driver->newInputSteer, -0.75f, 1e-3f);
}

// A speed of 20 does not trigger the brake and 25 does. Leaving releases it whatever the speed: at
// 10 the brake must still go, or a car that slowed down inside the zone would keep it on.
TEST_F(CriminalAIDriverTest, BrakeZonesBrakeOnlyAtSpeedAndLeavingAlwaysReleases) {
    auto* zone = engine::GameObject::Create("Zone");
    zone->SetTag("BrakeZone");
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    // Written by hand and used at once; no step runs between the write and the handler call.
    driver->Speed = 20;
    driver->OnTriggerStay(trigger);
    EXPECT_FLOAT_EQ(driver->BrakePower(), 0);
    driver->Speed = 25;
    driver->OnTriggerStay(trigger);
    EXPECT_FLOAT_EQ(driver->BrakePower(), 1000);
    driver->Speed = 10;
    driver->OnTriggerExit(trigger);
    EXPECT_FLOAT_EQ(driver->BrakePower(), 0);
}

// A waypoint counts as passed some way before it is reached: from the origin the first one, 10
// ahead, is already done. Near the last one, at z = 110 of 120, the index wraps to 0.
TEST_F(CriminalAIDriverTest, APassedWaypointLeadsToTheNextAndTheRoadEndStartsItOver) {
    engine::Spline* road = traffic_testing::MakeRoad("Road", {{0, 0, 10}, {0, 0, 60}, {0, 0, 120}});
    driver->RefrashRoad(road);
    driver->currentWaypoint = 0;
    Physics(0.04);
    EXPECT_EQ(driver->currentWaypoint, 1);
    driver->currentWaypoint = 2;
    driver->transform()->SetPosition({0, 0, 110});
    Physics(0.04);
    EXPECT_EQ(driver->currentWaypoint, 0);  // no junction: the same road again
    EXPECT_EQ(driver->road.Get(), road);
}

// A junction at the origin with one road leading in from -z. The tests add the roads that lead
// out.
class CriminalAIDriverJunction : public CriminalAIDriverTest {
protected:
    void SetUp() override {
        CriminalAIDriverTest::SetUp();
        using namespace traffic_testing;
        MakeTrafficManager();
        cube = MakeJunction("Junction");
        arriving = MakeRoad("Arriving", {{0, 0, -60}, {0, 0, -10}});
        AddMarker(cube, cube->down, arriving, RoadData::IN, {0, 0, -10});
        // The link from road to junction sits on the road's last control point; without it the end
        // of the road would count as a dead end and the same road would start over.
        arriving->lastVisibleControlPoint()->GetComponent<RoadControlPoint>()->trafficCube = cube;
    }
    // The car at the last waypoint of the arriving road.
    void ArriveAtTheEnd() {
        // The index is set after the road, because changing the road leaves the index as it is.
        driver->RefrashRoad(arriving);
        driver->currentWaypoint = 1;
        driver->transform()->SetPosition({0, 0, -12});
        Physics(0.04);
    }
    TrafficCube* cube = nullptr;
    engine::Spline* arriving = nullptr;
};

// The car is brought back to the end of the arriving road for each trial, since the pick has put
// it on another one. With 300 trials and three roads about 100 picks each are expected, give or
// take 30.
TEST_F(CriminalAIDriverJunction, EachAllowedRoadIsPickedAsOftenAndDrivenFromItsStart) {
    using namespace traffic_testing;
    // Their first points lie beyond the pass radius of the arriving car.
    engine::Spline* up = MakeRoad("Up", {{0, 0, 30}, {0, 0, 60}});
    engine::Spline* right = MakeRoad("Right", {{30, 0, 0}, {60, 0, 0}});
    engine::Spline* left = MakeRoad("Left", {{-30, 0, 0}, {-60, 0, 0}});
    AddMarker(cube, cube->up, up, RoadData::OUT, {0, 0, 10});
    AddMarker(cube, cube->right, right, RoadData::OUT, {10, 0, 0});
    AddMarker(cube, cube->left, left, RoadData::OUT, {-10, 0, 0});
    // A fixed seed makes the picks the same on each run, so the tolerance cannot fail by chance.
    engine::Random::InitState(5);
    std::map<engine::Spline*, int> picks;
    const int trials = 300;
    for (int i = 0; i < trials; ++i) {
        ArriveAtTheEnd();
        ASSERT_EQ(driver->currentWaypoint, 0);
        // The two points of the arriving road have moved to the list of earlier waypoints.
        ASSERT_EQ(driver->pre_waypoints.size(), 2u);
        ++picks[driver->road.Get()];
    }
    EXPECT_EQ(picks.size(), 3u);
    for (engine::Spline* road : {up, right, left}) EXPECT_NEAR(picks[road], trials / 3, 30) << road->name();
    EXPECT_EQ(driver->waypoints.front().Get(), driver->road->ControlPoint(0)->transform());
}

// The only marker is the road leading in, so there is nothing to choose. The driver keeps its road
// and starts it over; it is not left without one.
TEST_F(CriminalAIDriverJunction, AJunctionOfferingNothingKeepsTheRoad) {
    ArriveAtTheEnd();
    EXPECT_EQ(driver->road.Get(), arriving);
    EXPECT_EQ(driver->currentWaypoint, 0);
}

// The index is not reset here: the caller that wants a road driven from its start has to set 0
// itself. The old points move to pre_waypoints, and 1 is still a valid index in the new list of
// three.
TEST_F(CriminalAIDriverTest, RefrashRoadKeepsTheWaypointIndexAndTheOldWaypoints) {
    engine::Spline* first = traffic_testing::MakeRoad("First", {{0, 0, 10}, {0, 0, 60}});
    engine::Spline* second = traffic_testing::MakeRoad("Second", {{0, 0, 80}, {0, 0, 90}, {0, 0, 100}});
    driver->RefrashRoad(first);
    driver->currentWaypoint = 1;
    driver->RefrashRoad(second);
    EXPECT_EQ(driver->currentWaypoint, 1);
    ASSERT_EQ(driver->waypoints.size(), 3u);
    ASSERT_EQ(driver->pre_waypoints.size(), 2u);
    EXPECT_EQ(driver->pre_waypoints[1].Get(), first->ControlPoint(1)->transform());
}

// Two roads are set in turn so that both waypoint lists hold something to compare. The copy must
// take over the running state as well, the index of 2 and the reversing flag, and not begin anew.
TEST_F(CriminalAIDriverTest, ACopyDrivesTheSameRoadFromTheSamePoint) {
    engine::Spline* first = traffic_testing::MakeRoad("First", {{0, 0, 10}, {0, 0, 60}});
    engine::Spline* second = traffic_testing::MakeRoad("Second", {{0, 0, 80}, {0, 0, 90}, {0, 0, 100}});
    driver->RefrashRoad(first);
    driver->RefrashRoad(second);
    driver->currentWaypoint = 2;
    driver->reversing = true;
    engine::GameObject* copy = engine::Instantiate(driver->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* twin = copy->GetComponent<CriminalAIDriver>();
    EXPECT_EQ(twin->road.Get(), second);
    EXPECT_EQ(twin->waypoints, driver->waypoints);
    EXPECT_EQ(twin->pre_waypoints, driver->pre_waypoints);
    EXPECT_EQ(twin->currentWaypoint, 2);
    EXPECT_TRUE(twin->reversing);
}

TEST_F(CriminalAIDriverTest, ResetMassCenterPutsTheCentreBackOnTheControllersMarker) {
    engine::GameObject* go = criminal_testing::MakeDriverBody("Turned", {5, 0, 5}, engine::Quaternion::Euler(0, 90, 0));
    go->transform()->SetLocalScale({2, 2, 2});
    auto* marker = engine::GameObject::Create("COM");
    marker->transform()->SetParent(go->transform(), false);
    marker->transform()->SetLocalPosition({0, -0.5f, 0.3f});
    go->SetActive(true);
    auto* turned = go->GetComponent<CriminalAIDriver>();
    auto* turnedBody = go->GetComponent<engine::Rigidbody>();
    turned->vehicle()->SetAutomaticCenterOfMass(false);
    // A clearly wrong centre, so that the reset has something to change.
    turnedBody->SetCenterOfMass({1, 1, 1});
    turned->ResetMassCenter();
    // Along the body's axes and unscaled: the marker's offset as it stands in the world.
    testing_support::ExpectNear(turnedBody->centerOfMass(), Vector3(0, -1, 0.6f), 1e-4f);
}

// An index past the end must be caught before it is used to read the list; the driver goes back to
// 0.
TEST_F(CriminalAIDriverTest, AWaypointIndexBeyondTheRoadStartsItOver) {
    HeadFor({0, 0, 200});
    driver->currentWaypoint = 7;
    Physics(0.04);
    EXPECT_EQ(driver->currentWaypoint, 0);
}

TEST_F(CriminalAIDriverTest, TheDebugOverlayShowsTheThreeValues) {
    driver->GUIenabled = true;
    driver->SetInputSteer(0.6f);
    Step();
    std::vector<std::string> labels;
    for (const engine::GuiCommand& c : engine::Gui::Commands())
        if (c.kind == engine::GuiCommand::Kind::Label) labels.push_back(c.text);
    for (const char* name : {"Speed", "InputSteer", "BrakePower"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), name), labels.end()) << name;
    driver->GUIenabled = false;
    Step();
    // The list is filled anew in each step, so after one step with the overlay off nothing is left
    // in it.
    EXPECT_TRUE(engine::Gui::Commands().empty());
}

// A real car on wheels, for the tyres.
class CriminalAIDriverWheels : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        engine::VehicleBuildOptions options;
        // Placed at its rest height, so the car does not drop or bounce when it is switched on.
        options.position = {0, engine::VehicleRestHeight(options), 0};
        options.skidParticles = true;
        engine::GameObject* car = engine::BuildVehicle(options);
        // Switched off before the driver is added, because the wheels must be assigned and their
        // friction set before the driver wakes and records it.
        car->SetActive(false);
        driver = car->AddComponent<CriminalAIDriver>();
        auto wheels = car->GetComponentsInChildren<engine::WheelCollider>(true);
        for (engine::WheelCollider* w : wheels) {
            engine::WheelFrictionCurve f = w->sidewaysFriction();
            // The wheels are told apart by where they sit in the car's own space: z above 0 is the
            // front, x below 0 the left.
            bool front = car->transform()->InverseTransformPoint(w->transform()->position()).z > 0;
            bool left = car->transform()->InverseTransformPoint(w->transform()->position()).x < 0;
            // The axles differ, so a driver that restored the wrong one would be noticed.
            f.stiffness = front ? 1.5f : 1.2f;
            w->SetSidewaysFriction(f);
            (front ? (left ? driver->Wheel_FL : driver->Wheel_FR) : (left ? driver->Wheel_RL : driver->Wheel_RR)) = w;
        }
        car->SetActive(true);
    }
    CriminalAIDriver* driver = nullptr;
};

// In a drift zone the stiffness slides towards 0.2 at the rear and 0.4 at the front, looser behind
// so that the tail swings out. After leaving, each axle goes back to the value recorded at the
// start.
TEST_F(CriminalAIDriverWheels, DriftZonesLoosenTheTyresAndTheyRecoverAfterLeaving) {
    EXPECT_FLOAT_EQ(driver->StiffnessFront, 1.5f);
    EXPECT_FLOAT_EQ(driver->StiffnessRear, 1.2f);
    auto* zone = engine::GameObject::Create("Drift");
    zone->SetTag("DriftZone");
    auto* trigger = zone->AddComponent<engine::BoxCollider>();

    driver->Speed = 10;
    driver->OnTriggerStay(trigger);
    EXPECT_TRUE(driver->setDefaultStiffness);  // too slow to drift

    // Each call moves the friction just a part of the way, so it takes many to come within 0.01 of
    // the end value.
    for (int i = 0; i < 200; ++i) {
        driver->Speed = 20;
        driver->OnTriggerStay(trigger);
    }
    EXPECT_FALSE(driver->setDefaultStiffness);
    EXPECT_NEAR(driver->Wheel_RL->sidewaysFriction().stiffness, 0.2f, 0.01f);
    EXPECT_NEAR(driver->Wheel_FR->sidewaysFriction().stiffness, 0.4f, 0.01f);

    driver->OnTriggerExit(trigger);
    EXPECT_TRUE(driver->setDefaultStiffness);
    // The recovery runs in the driver's own updates, so time has to pass; leaving the zone only
    // sets the flag.
    StepSeconds(2);
    EXPECT_NEAR(driver->Wheel_RR->sidewaysFriction().stiffness, 1.2f, 0.01f);
    EXPECT_NEAR(driver->Wheel_FL->sidewaysFriction().stiffness, 1.5f, 0.01f);
}

TEST_F(CriminalAIDriverWheels, StopWheelParticleClearStopsEverySkid) {
    auto skids = driver->vehicle()->skidParticleSystems();
    ASSERT_EQ(skids.size(), 4u);
    // Started by hand, as the parked car makes no skid marks; otherwise the check would pass with
    // nothing to stop.
    for (engine::ParticleSystem* p : skids) p->Play();
    driver->StopWheelParticleClear();
    for (engine::ParticleSystem* p : skids) EXPECT_FALSE(p->isPlaying());
}

// The agent is a child of the car and must stay on it, not walk off along its path. What the
// driver takes from it is the wanted velocity in the car's own axes, where a positive x means the
// way leads to the right.
TEST_F(CriminalAIDriverWheels, TheNavigationAgentRidesOnTheCarAndAdvisesTheWay) {
    auto* surface = engine::GameObject::Find("Ground")->AddComponent<engine::NavMeshSurface>();
    // The mesh is built before the agent is added, so the agent has ground to stand on from the
    // start.
    surface->BuildNavMesh();
    ASSERT_TRUE(engine::NavMesh::IsBuilt());
    auto* agentObject = engine::GameObject::Create("Navigator");
    agentObject->transform()->SetParent(driver->transform(), false);
    driver->navigator = agentObject->AddComponent<engine::NavMeshAgent>();
    // No layers, so the rays find nothing and the steering comes from the waypoint and the agent.
    driver->raycastLayers = {};
    auto* waypoint = engine::GameObject::Create("Waypoint");
    waypoint->transform()->SetPosition({60, 0, 60});
    driver->waypoints = {waypoint->transform()};

    StepSeconds(0.5);
    testing_support::ExpectNear(agentObject->transform()->localPosition(), {}, 0.05f);
    EXPECT_GT(driver->desiredLocalVelocity.x, 0);  // the target lies to the right
    EXPECT_GT(driver->inputSteer(), 0);
    EXPECT_GE(driver->inputTorque(), 0.5f);
}

}  // namespace
