// Level 1 played headless from the real scenes and templates: the stored progress picks the level
// and the car, the stored scheme drives it from an input timeline, traffic lives around the camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_timeline.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/spline/spline.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/camera/smooth_follow.h"
#include "game/cars/police_car.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"
#include "game/level/mission_ctrl.h"
#include "game/traffic/car_maker_point.h"
#include "game/traffic/npc_car_ai.h"
#include "game/traffic/traffic_test.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

class LevelPlayTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        engine::PlayerPrefs::SetInt("Ctrl", 1);  // tilt steering, pedal buttons
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    // Frames with the timeline's events of each frame fed first, and a check after each.
    template <typename Check>
    void Play(double seconds, Check&& check) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) {
            if (timeline) timeline->Apply(engine::Time::frameCount() + 1);
            Step(1, kFrame);
            check();
        }
    }
    void Play(double seconds) {
        Play(seconds, [] {});
    }
    // Until the intro's cards are over and the police car is in the player's hands.
    void PlayUntilPlayStarts() {
        for (int i = 0; i < 60 * 12 && !(police() && police()->damageFlag); ++i) Play(kFrame);
        ASSERT_TRUE(police() && police()->damageFlag) << "play never started";
    }

    GameRunCtrl* run() const { return GameRunCtrl::GetSingle(); }
    PoliceCar* police() const { return run() ? run()->policeCar.Get() : nullptr; }
    TrafficTest* traffic() const { return TrafficTest::single.Get(); }
    SmoothFollow* camera() const { return run() ? run()->mainCamera.Get() : nullptr; }
    float Speed() const { return police()->rigid()->velocity().Magnitude(); }
    float Heading() const { return police()->transform()->eulerAngles().y; }

    std::vector<NpcCarAI*> DrivingCars() const {
        std::vector<NpcCarAI*> out;
        for (auto& c : traffic()->carList)
            if (c && c->gameObject()->activeInHierarchy()) out.push_back(c.Get());
        return out;
    }

    std::optional<engine::InputTimeline> timeline;
};

TEST_F(LevelPlayTest, LevelOneStartsFromTheStoredProgress) {
    Play(1.0);
    ASSERT_NE(run(), nullptr);
    ASSERT_TRUE(run()->mission);
    EXPECT_EQ(run()->mission->gameObject()->name(), "Level1(Clone)");
    ASSERT_NE(police(), nullptr);
    EXPECT_EQ(police()->gameObject()->name(), "Car1(Clone)");
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Demo3_Mobile2_CityBuildings").IsValid());

    ASSERT_NE(traffic(), nullptr);
    EXPECT_EQ(traffic()->makeList.size(), 96u);
    EXPECT_EQ(traffic()->maxCars, run()->mission->maxCar) << "the mission's traffic settings are handed over";
    int policePoint = run()->mission->policeCarPositionIndex;
    CarMakerPoint* start = traffic()->makeList[static_cast<std::size_t>(policePoint)].Get();
    EXPECT_FALSE(start->iscanmake);
    Vector3 offset = police()->transform()->position() - start->transform()->position();
    EXPECT_LT(engine::Vector2(offset.x, offset.z).Magnitude(), 1.0f) << "placed on its spawn point";
    ASSERT_EQ(run()->mission->missionList.size(), 1u);
    EXPECT_TRUE(run()->mission->missionList[0].car) << "the criminal was spawned";

    // The intro shows the criminal with the large preset; play hands the camera to the police car.
    auto* sphere = camera()->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius(), camera()->largeFollow.radius);
    PlayUntilPlayStarts();
    EXPECT_EQ(run()->contrlType, 1) << "the stored control scheme is applied";
    EXPECT_EQ(camera()->target.Get(), police()->transform());
    EXPECT_FLOAT_EQ(sphere->radius(), camera()->smallFollow.radius);
    Play(2.0);
    Vector3 behind = police()->transform()->position() - camera()->transform()->position();
    EXPECT_NEAR(engine::Vector2(behind.x, behind.z).Magnitude(), camera()->smallFollow.distance, 2.5f)
        << "the rig follows at the small preset's distance";
}

TEST_F(LevelPlayTest, PoliceCarAcceleratesSteersBrakesAndRecovers) {
    PlayUntilPlayStarts();
    Play(1.0);  // settle on the wheels
    // Gas for three seconds with a right turn in the middle, then the brake: as keys on a
    // desktop and as tilt with the pedal buttons on a device, whichever the scheme reads here.
    long f = engine::Time::frameCount();
    auto at = [&](double seconds) { return std::to_string(f + static_cast<long>(seconds * 60)); };
    std::string json = R"({"events": [)"
                       R"({"frame": )" + at(0.1) + R"(, "key": "UpArrow", "down": true},)"
                       R"({"frame": )" + at(2.0) + R"(, "key": "RightArrow", "down": true},)"
                       R"({"frame": )" + at(2.0) + R"(, "tilt": [0.8, 0, -1]},)"
                       R"({"frame": )" + at(3.0) + R"(, "key": "RightArrow", "down": false},)"
                       R"({"frame": )" + at(3.0) + R"(, "tilt": [0, 0, -1]},)"
                       R"({"frame": )" + at(3.0) + R"(, "key": "UpArrow", "down": false},)"
                       R"({"frame": )" + at(3.0) + R"(, "key": "DownArrow", "down": true},)"
                       R"({"frame": )" + at(4.0) + R"(, "key": "DownArrow", "down": false}]})";
    std::string error;
    timeline = engine::InputTimeline::Parse(json, "drive", &error);
    ASSERT_TRUE(timeline) << error;

    Vector3 from = police()->transform()->position();
    run()->ui->DownGas();  // the gas pedal button, for the device scheme
    Play(2.0);
    EXPECT_GT(Speed(), 4.0f) << "gas accelerates";
    float headingBefore = Heading();
    Play(1.0);
    EXPECT_GT(engine::Mathf::DeltaAngle(headingBefore, Heading()), 5.0f) << "steering right turns right";
    EXPECT_GT(Vector3::Distance(police()->transform()->position(), from), 8.0f);
    run()->ui->UpGas();
    run()->ui->DownBreak();
    float fast = Speed();
    Play(1.0);
    EXPECT_LT(Speed(), fast * 0.6f) << "the brake slows it";
    run()->ui->UpBreak();

    // On its roof it is put back on its wheels once the recovery time is over.
    engine::Transform* car = police()->transform();
    car->SetPositionAndRotation(car->position() + Vector3(0, 1, 0), engine::Quaternion::Euler(0, 30, 180));
    police()->rigid()->SetVelocity(Vector3::Zero());
    police()->rigid()->SetAngularVelocity(Vector3::Zero());
    Play(3.0);
    EXPECT_GT(police()->currentUpAngle, 85.0f) << "still upside down before the time is up";
    Play(4.0);
    EXPECT_LT(police()->currentUpAngle, 30.0f) << "turned upright";
}

TEST_F(LevelPlayTest, TrafficLivesAroundTheCameraAndIsRecycled) {
    PlayUntilPlayStarts();
    const int limit = traffic()->maxCars;
    int most = 0;
    float closest = 1e9f;
    std::string offRoad;  // the first car seen away from its road
    auto check = [&] {
        std::vector<NpcCarAI*> cars = DrivingCars();
        most = std::max(most, traffic()->LiveCarCount());
        for (std::size_t a = 0; a < cars.size(); ++a)
            for (std::size_t b = a + 1; b < cars.size(); ++b)
                closest = std::min(closest, Vector3::Distance(cars[a]->transform()->position(),
                                                               cars[b]->transform()->position()));
        for (NpcCarAI* c : cars) {
            auto* body = c->GetComponent<engine::Rigidbody>();
            if (!body || !body->isKinematic() || !c->trafficWay || !c->iscanuse) continue;
            // Sliding off screen, a car stays on its road, or turns through a junction towards the
            // new road's start (at most two set-backs of 14 away).
            Vector3 p = c->transform()->position();
            Vector3 onRoad = c->trafficWay->GetNearestPoint(p).position;
            Vector3 target = c->nowTarget ? c->nowTarget->position() : onRoad;
            if (Vector3::Distance(p, onRoad) > 6 && Vector3::Distance(p, target) > 30 && offRoad.empty())
                offRoad = c->gameObject()->name() + " left " + c->trafficWay->name() + engine::Format(" at {0} {1} {2}, target {3} {4} #{5}, t {6}", p.x, p.y, p.z, target.x, target.z, c->nowTargetNumber, engine::Time::time());
        }
    };
    // Drive the police car down its street so the camera's sphere sweeps new spawn points.
    std::string error;
    timeline = engine::InputTimeline::Parse(R"({"events": [{"frame": )" + std::to_string(engine::Time::frameCount() + 1) +
                                                R"(, "key": "UpArrow", "down": true}]})",
                                            "gas", &error);
    ASSERT_TRUE(timeline) << error;
    run()->ui->DownGas();
    Play(12.0, check);
    EXPECT_GT(most, 0) << "cars are made around the camera";
    EXPECT_LE(most, limit);
    EXPECT_GT(closest, 1.5f) << "two cars never stand on one spot";
    EXPECT_EQ(offRoad, "");

    // Far away from every car the camera leaves them all behind: they go to the pool, and with
    // the limit reached the next spawn points the sphere reaches take them back from it.
    int made = traffic()->LiveCarCount();
    ASSERT_GT(made, 0);
    traffic()->maxCars = made;
    timeline.reset();
    engine::Input::SetKey(engine::KeyCode::UpArrow, false);
    run()->ui->UpGas();
    engine::Transform* car = police()->transform();
    CarMakerPoint* far = traffic()->makeList.back().Get();
    for (auto& p : traffic()->makeList)
        if (Vector3::Distance(p->transform()->position(), car->position()) >
            Vector3::Distance(far->transform()->position(), car->position()))
            far = p.Get();
    car->SetPositionAndRotation(far->transform()->position() + Vector3(0, 1, 0),
                                engine::Quaternion::LookRotation(far->forwd));
    police()->rigid()->SetVelocity(Vector3::Zero());
    Play(0.5);
    ASSERT_FALSE(traffic()->nousecar.empty()) << "cars the camera left are pooled";
    std::vector<engine::GameObject*> pooled;
    for (auto& p : traffic()->nousecar) {
        EXPECT_FALSE(p->activeSelf());
        pooled.push_back(p.Get());
    }
    // Driving on, every point the sphere reaches asks for a car, which only the pool can give.
    traffic()->chance = 1;
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    run()->ui->DownGas();
    closest = 1e9f;
    Play(8.0, check);
    EXPECT_EQ(traffic()->LiveCarCount(), made) << "no car beyond the limit";
    int back = static_cast<int>(std::count_if(pooled.begin(), pooled.end(), [](engine::GameObject* g) { return g->activeSelf(); }));
    EXPECT_GT(back, 0) << "pooled cars are reused";
    EXPECT_GT(closest, 1.5f);
    EXPECT_EQ(offRoad, "");
}

}  // namespace
