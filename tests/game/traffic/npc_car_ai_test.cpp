/*
 * Runs one traffic car, made from the Traffic1 template, on a straight 400-unit road and checks
 * how it steers, brakes, changes road, pauses after crashes, slides off screen and explodes. The
 * fixture builds manager, road and car, lets one step pass and only then calls Init and ResetCar,
 * so its tests begin with a car aimed at control point 1. Tests call FixedUpdate or
 * OnCollisionEnter by hand to look at a single decision, or run whole frames through
 * StepKeepingView when physics or time matter. Much of the expected behaviour depends on whether
 * the car is on screen, so most tests settle that first.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/scene/temp_assets.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/is_in_camera.h"
#include "game/traffic/npc_car_ai.h"
#include "game/traffic/traffic_world.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;
using namespace traffic_testing;

// One traffic car from the real template on a long straight road, driven step by step.
class NpcCarAITest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The echo switch is static and outlives this test, so TearDown has to turn it back on.
        engine::Log::SetEchoToStderr(false);
        // Obstacle and the tests look layers up by name, so the names must exist before any of
        // them runs.
        NameGameLayers();
        traffic = MakeTrafficManager();
        road = MakeRoad("Road", {{0, 0, 0}, {0, 0, 200}, {0, 0, 400}});
        auto tmpl = engine::Resources::Load("Traffic1");
        // A fatal failure here or at the next assertion makes gtest skip the test body, which is
        // why the tests use car without checking it.
        ASSERT_TRUE(tmpl);
        carObject = engine::Instantiate(*tmpl, {0, 0, 0}, engine::Quaternion::Identity());
        car = carObject->GetComponent<NpcCarAI>();
        ASSERT_NE(car, nullptr);
        // Road and target are set before the first step, so the car never runs a frame without
        // somewhere to go; Init and ResetCar follow once the step has let its components start.
        car->trafficWay = road;
        car->nowTarget = road->ControlPoint(1)->transform();
        Step();
        car->Init();
        car->ResetCar();
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Seen by a camera or not: what IsInCamera would say after a render.
    void SetOnScreen(bool seen) {
        // Kept as well as written through, because the next frame works isRendering out afresh and
        // StepKeepingView must put the choice back.
        forceSeen = seen;
        car->isInCamera->isRendering = seen;
    }
    // The flag is restored after each step, so the following step starts with the forced value.
    // Call SetOnScreen first: otherwise the default, off screen, takes over after the first frame.
    void StepKeepingView(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            car->isInCamera->isRendering = forceSeen;
        }
    }
    engine::GameObject* Obstacle(const char* layer, Vector3 at) {
        auto* go = engine::GameObject::Create(layer);
        go->SetLayer(engine::Layers::NameToLayer(layer));
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 3, 1.5f});
        return go;
    }
    TrafficTest* traffic = nullptr;
    engine::Spline* road = nullptr;
    engine::GameObject* carObject = nullptr;
    NpcCarAI* car = nullptr;
    // False by default, so a test that steps without choosing a view gets an off-screen car.
    bool forceSeen = false;
};

// The target is 2 to the right and 10 ahead, about 11.3 degrees off the nose. With scale 0.1 that
// is enough to steer right (1); with scale 1.0 it falls inside the dead band and the car holds
// straight (0).
TEST_F(NpcCarAITest, SteersOnlyOutsideItsDeadBand) {
    auto* target = engine::GameObject::Create("Target")->transform();
    target->SetPosition({2, 0, 10});
    car->nowTarget = target;
    struct Case {
        float scale;
        int angleDir;
    };
    for (Case c : {Case{0.1f, 1}, Case{1.0f, 0}}) {
        car->scale = c.scale;
        // FixedUpdate may move or turn the car, so both cases start from the same pose to see the
        // same angle.
        car->transform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::Identity());
        car->FixedUpdate();
        EXPECT_EQ(car->angleDir, c.angleDir) << "scale " << c.scale;
    }
}

// One box stands 6 ahead and two stand 3.2 to either side at 6.5, about 26 degrees off the nose.
// All three together must bring the speed to exactly 0. With only the middle one gone the side
// blocks cancel out, so the car drives on without turning.
TEST_F(NpcCarAITest, StopsWhenAllThreeRaysAreBlockedAndKeepsStraightBetweenTwoSideBlocks) {
    SetOnScreen(true);
    engine::GameObject* ahead = Obstacle("NPC", {0, 1, 6});
    engine::GameObject* right = Obstacle("NPC", {3.2f, 1, 6.5f});
    engine::GameObject* left = Obstacle("NPC", {-3.2f, 1, 6.5f});
    StepKeepingView(3);
    EXPECT_TRUE(car->hasCarInF);
    EXPECT_EQ(car->speed, 0);
    // Removed immediately rather than at the end of a frame, so the next step already finds the
    // middle clear.
    engine::DestroyImmediate(ahead);
    StepKeepingView(3);
    EXPECT_FALSE(car->hasCarInF);
    EXPECT_EQ(car->angleDir, 0) << "both sides blocked, the middle clear: straight on";
    EXPECT_GT(car->speed, 0);
    (void)right;
    (void)left;
}

TEST_F(NpcCarAITest, APoliceRamCountsOneAccidentPerTenSeconds) {
    // Only its counter is wanted: kept from starting, it loads no level of its own.
    auto* level = engine::GameObject::Create("Level")->AddComponent<GameRunCtrl>();
    level->SetEnabled(false);
    SetOnScreen(true);
    StepKeepingView(15);  // past the driver's own delayed start
    // Each ram is placed from the car's current position, since the previous one may have pushed
    // it. The box starts 3.5 ahead and comes back at 15 units a second: 20 frames are a third of a
    // second, or 5 units, enough to close the gap.
    auto ram = [&] {
        auto* police = engine::GameObject::Create("Police");
        police->SetLayer(engine::Layers::NameToLayer("Police"));
        police->transform()->SetPosition(car->transform()->position() + Vector3(0, 0.8f, 3.5f));
        police->AddComponent<engine::BoxCollider>()->SetSize({2, 1.5f, 4});
        auto* body = police->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, -15});
        StepKeepingView(20);
        // The box is removed so that the second ram is a new contact by a new object, not the
        // first one still touching.
        engine::DestroyImmediate(police);
    };
    ram();
    EXPECT_EQ(level->hircarTims, 1);
    EXPECT_FALSE(car->iscanuse);
    // This ram comes about a third of a second after the first, well inside the pause, so the
    // count must stay at 1.
    ram();
    EXPECT_EQ(level->hircarTims, 1) << "a second ram within 10 s counts none";
}

// FixedUpdate is called directly, so no physics step lowers the car between calls and its lifted
// time grows with each one. The first 240 calls must not yet stop it for good; after 300 the limit
// is passed and the pause is over 1000 s, too long to run out in play.
TEST_F(NpcCarAITest, FiveSecondsLiftedStopsItForGoodUntilReusedAndTheCountStays) {
    SetOnScreen(false);
    // Without drive, the height set in the loop is the only thing that matters.
    car->motoDir = 0;
    // Off screen it is put back on the ground each step; a kerb holds it at 1 in this test.
    for (int i = 0; i < 300; ++i) {
        car->transform()->SetPosition({0, 1, 0});
        car->FixedUpdate();
        if (i < 240) {
            EXPECT_TRUE(car->iscanuse || car->reBacktime > 0);
        }
    }
    EXPECT_FALSE(car->iscanuse);
    EXPECT_GT(car->reBacktime, 1000);
    // Reuse clears the pause but not the lifted time. One more lifted call therefore stops the car
    // at once, instead of after another five seconds.
    car->Init();
    car->ResetCar();
    car->FixedUpdate();
    EXPECT_TRUE(car->iscanuse) << "reuse clears the pause";
    car->transform()->SetPosition({0, 1, 0});
    car->FixedUpdate();
    EXPECT_FALSE(car->iscanuse) << "its lifted time is still above 5 s";
}

// The car is half a unit short of the last of three control points (index 2, z 400). No junction
// is tied to that end, so the target goes back to index 0 on the same road.
TEST_F(NpcCarAITest, ARoadEndWithoutAJunctionStartsTheRoadAgain) {
    SetOnScreen(false);
    car->transform()->SetPosition({0, 0, 399.5f});
    // Target and index describe the same control point and have to be set together.
    car->nowTarget = road->ControlPoint(2)->transform();
    car->nowTargetNumber = 2;
    car->FixedUpdate();
    EXPECT_EQ(car->trafficWay.Get(), road);
    EXPECT_EQ(car->nowTargetNumber, 0);
    EXPECT_EQ(car->nowTarget.Get(), road->ControlPoint(0)->transform());
}

// The incoming marker's Init ties the road's end to the junction, which is how the car finds it
// there. The outgoing road is found through the junction's own list and needs no Init. It is also
// the only road on offer, so a random choice cannot change the result.
TEST_F(NpcCarAITest, AJunctionSendsItOnAnAllowedRoad) {
    engine::Spline* next = MakeRoad("Next", {{0, 0, 410}, {100, 0, 410}});
    TrafficCube* cube = MakeJunction("Junction", {0, 0, 405});
    AddMarker(cube, cube->down, road, RoadData::IN, {0, 0, 400})->Init();
    AddMarker(cube, cube->right, next, RoadData::OUT, {0, 0, 410});
    SetOnScreen(false);
    car->transform()->SetPosition({0, 0, 399.5f});
    car->nowTarget = road->ControlPoint(2)->transform();
    car->nowTargetNumber = 2;
    car->FixedUpdate();
    EXPECT_EQ(car->trafficWay.Get(), next);
    EXPECT_EQ(car->nowTrafficCube.Get(), cube);
    EXPECT_EQ(car->nowTarget.Get(), next->ControlPoint(0)->transform());
}

// Two forms of having no road are covered: no spline at all, and a spline without control points.
// Init must cope with both, and the position is compared exactly, so even a small drift fails.
TEST_F(NpcCarAITest, ACarWithoutARoadStandsStill) {
    car->trafficWay.Reset();
    car->nowTarget.Reset();
    car->Init();
    Vector3 before = car->transform()->position();
    StepKeepingView(10);
    EXPECT_EQ(car->transform()->position(), before);
    car->trafficWay = MakeRoad("Empty", {});
    car->Init();
    StepKeepingView(10);
    EXPECT_EQ(car->transform()->position(), before);
}

// The car starts 0.4 above the ground and tilted on two axes. Its height must end at exactly 0,
// which means it is placed on the ground and not left to settle there. Sixty frames make one
// second, so it should have covered about oldSpeed units.
TEST_F(NpcCarAITest, OffScreenItSlidesAlongTheGroundKinematic) {
    SetOnScreen(false);
    car->transform()->SetPositionAndRotation({0, 0.4f, 0}, engine::Quaternion::Euler(10, 0, 5));
    StepKeepingView(60);
    auto* body = car->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    Vector3 p = car->transform()->position();
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(p.z, car->oldSpeed * 1.0f, 1.5f);
    Vector3 e = car->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

// Collisions are handed to OnCollisionEnter directly and no frame runs in the loop, so the pause
// can be read before any of it has elapsed. On screen, NPC gives a pause of 1 to 2 s and the other
// layers 10 s, with Police alone adding an accident. Off screen only Criminal has an effect: the
// two cars change places.
TEST_F(NpcCarAITest, CrashesFollowTheOtherCarsLayerAndWhetherThisCarIsOnScreen) {
    // Only its counter is wanted: kept from starting, it loads no level of its own.
    auto* level = engine::GameObject::Create("Level")->AddComponent<GameRunCtrl>();
    level->SetEnabled(false);
    auto* body = car->GetComponent<engine::Rigidbody>();
    struct Case {
        const char* layer;
        bool onScreen;
        float pauseMin, pauseMax;  // 0, 0: no pause
        int accidents;
        bool swapped;
    };
    const Case cases[] = {
        {"NPC", true, 1, 2, 0, false},       {"NPC", false, 0, 0, 0, false},
        {"Police", true, 10, 10, 1, false},  {"Police", false, 0, 0, 0, false},
        {"Criminal", true, 10, 10, 0, false}, {"Criminal", false, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + (c.onScreen ? " on screen" : " off screen"));
        level->hircarTims = 0;
        car->iscanuse = true;
        car->reBacktime = 0;
        // Only the kinematic flag differs between the on-screen and off-screen rows; isRendering
        // is not touched here.
        body->SetIsKinematic(!c.onScreen);
        car->transform()->SetPosition({0, 0, 0});
        engine::GameObject* other = Obstacle(c.layer, {30, 0, 30});
        engine::Collision hit;
        hit.gameObject = other;
        hit.transform = other->transform();
        car->OnCollisionEnter(hit);
        // A maximum of 0 marks the rows without a pause, where the car must stay usable.
        EXPECT_EQ(car->iscanuse, c.pauseMax == 0);
        EXPECT_GE(car->reBacktime, c.pauseMin);
        EXPECT_LE(car->reBacktime, c.pauseMax);
        EXPECT_EQ(level->hircarTims, c.accidents);
        // A swap shows as the other car at the origin and this one at (30, 0, 30); comparing with
        // the expected flag also proves that the other rows move neither.
        EXPECT_EQ(other->transform()->position() == Vector3(0, 0, 0), c.swapped);
        EXPECT_EQ(car->transform()->position() == Vector3(30, 0, 30), c.swapped);

        // A paused car ignores every crash.
        car->PauseFor(3);
        // Both positions are put back because a swap row has exchanged them. The pause of 3
        // matches none of the crash pauses, so a crash that overwrote it would show.
        other->transform()->SetPosition({30, 0, 30});
        car->transform()->SetPosition({0, 0, 0});
        car->OnCollisionEnter(hit);
        EXPECT_EQ(car->reBacktime, 3);
        EXPECT_EQ(other->transform()->position(), Vector3(30, 0, 30));
        engine::DestroyImmediate(other);
    }
}

// The stages are: no effect without a fire template, then burning under a long pause, then the
// explosion that replaces the car with a blast and a wreck.
TEST_F(NpcCarAITest, ABurningCarExplodesAfterFourSecondsLeavingItsWreck) {
    SetOnScreen(false);
    car->motoDir = 0;  // standing, so the explosion's place is known
    StepKeepingView(12);  // past the driver's own delayed start, which would end any pause
    car->fireP.clear();
    car->ExpoCar();
    EXPECT_TRUE(car->iscanuse) << "no fire effect: nothing happens";

    TempAssets effects;
    effects.Template("TestFire", R"({"objects": [{"id": 1, "name": "TestFire", "components": []}]})");
    effects.Template("TestBoom", R"({"objects": [{"id": 1, "name": "TestBoom", "components": []}]})");
    // Gravity is off for the wreck, so its launch speed is not worn down before the check below.
    effects.Template("TestWreck", R"({"objects": [{"id": 1, "name": "TestWreck", "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "BoxCollider", "fields": {}}]}]})");
    car->fireP = "TestFire";
    car->expoP = "TestBoom";
    car->breakBody = "TestWreck";
    // SetUp made this car without the manager, so it is listed by hand; otherwise the final count
    // of 0 would prove nothing.
    traffic->carList.emplace_back(car);
    car->transform()->SetPositionAndRotation({5, 0, 7}, engine::Quaternion::Euler(0, 90, 0));
    car->ExpoCar();
    // Burning hands the body back to physics even though the car is off screen.
    EXPECT_FALSE(car->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(car->iscanuse);
    // The pause far outlasts the 4 s of burning, so the car cannot drive off before it explodes.
    EXPECT_FLOAT_EQ(car->reBacktime, 100);
    engine::GameObject* fire = engine::GameObject::Find("TestFire(Clone)");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->transform()->parent(), car->transform());
    EXPECT_EQ(fire->transform()->localPosition(), Vector3(0, 1.5f, 0.7f));

    // The explosion destroys the car and leaves the raw pointer dangling. After that only this
    // handle may be asked about it, and the position must be read beforehand.
    engine::Handle<NpcCarAI> burning(car);
    StepSeconds(3.8);
    ASSERT_TRUE(burning) << "still burning before the 4 s are up";
    Vector3 at = car->transform()->position();
    // 3.8 s and then 0.4 s more put the checks at 3.8 and 4.2 s, one on each side of the 4 s mark.
    StepSeconds(0.4);
    EXPECT_FALSE(burning) << "blown up";
    engine::GameObject* boom = engine::GameObject::Find("TestBoom(Clone)");
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->transform()->position().x, at.x, 0.5f);
    EXPECT_NEAR(boom->transform()->position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(boom->transform()->position().z, at.z, 0.5f);
    engine::GameObject* wreck = engine::GameObject::Find("TestWreck(Clone)");
    ASSERT_NE(wreck, nullptr);
    EXPECT_GT(wreck->GetComponent<engine::Rigidbody>()->velocity().y, 4.0f) << "launched upwards";
    EXPECT_EQ(traffic->LiveCarCount(), 0) << "the exploded car is no traffic any more";
}

// One recorded callback is good for a single Update: the second Update here sees the new time and
// reports true, the third sees the same time again and reports false.
TEST(IsInCamera, RenderedMeansARenderCallbackSinceTheLastFrame) {
    IsInCamera seen;
    seen.Update();
    EXPECT_FALSE(seen.isRendering);
    seen.curtTime = 1.5f;  // what OnWillRenderObject records
    seen.Update();
    EXPECT_TRUE(seen.isRendering);
    seen.Update();
    EXPECT_FALSE(seen.isRendering);
}

}  // namespace
