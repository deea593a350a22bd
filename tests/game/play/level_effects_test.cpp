// The effects of the real level's templates: the spark of a police car's hit, and a traffic car
// that burns, blows up and leaves its wreck. One-shot effects must go away by themselves.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/npc_car_ai.h"
#include "game/traffic/traffic_test.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

// Loads the real level, waits for play to begin, then stages a hit or a fire and checks the
// effects from spawn to removal. Both tests borrow a car from the traffic manager through
// TrafficCarAhead, which parks it across the police car's path. Effects are looked up by their
// clone names and kept in handles, which read false once the object is destroyed, so a test can
// watch something vanish on its own.
class LevelEffectsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
        // The wait is capped at 720 steps (60 * 12), so a level that never starts fails the
        // assertion below instead of hanging. police() is tested first because it is null until
        // the run controller has its car.
        for (int i = 0; i < 60 * 12 && !(police() && police()->damageFlag); ++i) Step();
        ASSERT_TRUE(police() && police()->damageFlag) << "play never started";
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    PoliceCar* police() const {
        GameRunCtrl* run = GameRunCtrl::GetSingle();
        return run ? run->policeCar.Get() : nullptr;
    }
    // A traffic car the traffic manager made, standing across the road 'ahead' in front of the
    // police car, well inside the camera's sphere; none after a while.
    NpcCarAI* TrafficCarAhead(float ahead) {
        NpcCarAI* found = nullptr;
        // The list is searched before each step, so a car that is already driving is taken at
        // once. Entries that are empty or inactive are passed over.
        for (int i = 0; i < 60 * 10 && !found; ++i) {
            if (TrafficTest* traffic = TrafficTest::single.Get())
                for (auto& c : traffic->carList)
                    if (!found && c && c->gameObject()->activeInHierarchy()) found = c.Get();
            if (!found) Step();
        }
        if (!found) return nullptr;
        // Paused before it is moved, so that it does not drive off from the spot the test needs it
        // on.
        found->PauseFor(100);
        engine::Transform* car = police()->transform();
        // Facing along the police car's right turns the traffic car broadside to it.
        found->transform()->SetPositionAndRotation(car->position() + car->forward() * ahead + Vector3(0, 0.05f, 0),
                                                   engine::Quaternion::LookRotation(car->right()));
        if (auto* body = found->GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::Zero());
        // A few physics steps at rest, so a kinematic body's move is not read as its speed.
        StepSeconds(0.2);
        return found;
    }
    // Particles of the object and its children.
    static int Particles(GameObject* go) {
        // Counts the particles alive at this moment, so a caller has to step after a spawn before
        // expecting any.
        int n = 0;
        for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>()) n += ps->particleCount();
        return n;
    }
    static GameObject* ChildNamed(engine::Transform* parent, const std::string& name) {
        engine::Transform* t = parent->Find(name);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(LevelEffectsTest, APoliceCarsHitSparksAtTheContactAndTheSparkGoesAwayByItself) {
    ASSERT_NE(TrafficCarAhead(8), nullptr) << "no traffic was made";
    // The police car runs into it at 15.
    engine::Transform* car = police()->transform();
    // The gap of 8 closes in about half a second (8 / 15 = 0.53); the loop below allows 60 steps
    // for it.
    police()->rigid()->SetVelocity(car->forward() * 15);

    // A handle rather than a pointer, because the last check reads it after the spark has been
    // destroyed.
    Handle<GameObject> spark;
    for (int i = 0; i < 60 && !spark; ++i) {
        Step();
        spark = ChildNamed(car, "HitSpark(Clone)");
    }
    ASSERT_TRUE(spark) << "no spark after the hit";
    EXPECT_LT(Vector3::Distance(spark->transform()->position(), car->position()), 4.0f) << "at the contact";
    // One more step lets the burst emit before its particles are counted.
    Step();
    EXPECT_GT(Particles(spark.Get()), 10) << "a burst of sparks";
    auto* ps = spark->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // A lifetime under one second is also what lets the one-second wait below outlast the
    // particles.
    EXPECT_LT(ps->main().startLifetime, 1.0f) << "a short spark";
    StepSeconds(1.0);
    EXPECT_FALSE(spark) << "the spark is gone once its particles died";
}

TEST_F(LevelEffectsTest, ABurningTrafficCarExplodesAfterFourSecondsAndLeavesItsWreck) {
    NpcCarAI* traffic = TrafficCarAhead(15);
    ASSERT_NE(traffic, nullptr) << "no traffic was made";
    // Taken before the fire starts, since the blast destroys the car. The plain pointer may be
    // used only while this handle is true.
    Handle<NpcCarAI> burning(traffic);
    traffic->ExpoCar();
    // Looked up without a step in between, so ExpoCar itself has to attach the fire.
    Handle<GameObject> fire = ChildNamed(traffic->transform(), "CarFire(Clone)");
    ASSERT_TRUE(fire) << "no fire on the car";
    StepSeconds(2);
    ASSERT_TRUE(burning);
    EXPECT_GT(Particles(fire.Get()), 20) << "flames and smoke";
    for (auto* ps : fire->GetComponentsInChildren<engine::ParticleSystem>())
        EXPECT_TRUE(ps->main().loop) << "the fire burns as long as the car";

    // Copied while the car still exists; the wreck's height and landing place are measured from it
    // later.
    Vector3 at = traffic->transform()->position();
    // 2 + 2.1 = 4.1 seconds since the fire began, just past the four-second mark.
    StepSeconds(2.1);
    EXPECT_FALSE(burning) << "blown up";
    EXPECT_FALSE(fire) << "the fire went with its car";
    Handle<GameObject> explosion = GameObject::Find("CarExplosion(Clone)");
    ASSERT_TRUE(explosion);
    EXPECT_NEAR(explosion->transform()->position().y, 0.2f, 1e-4f);
    EXPECT_GT(Particles(explosion.Get()), 50) << "fireball, debris and smoke";
    GameObject* wreck = GameObject::Find("CarWreck(Clone)");
    ASSERT_NE(wreck, nullptr);
    Handle<GameObject> wreckHandle(wreck);
    EXPECT_EQ(engine::Layers::LayerToName(wreck->layer()), "Default");
    ASSERT_NE(wreck->GetComponent<engine::BoxCollider>(), nullptr);
    auto* body = wreck->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    // Checked within about 0.1 seconds of the blast, while the wreck is still in the air; after
    // the next wait it has to be down again.
    EXPECT_GT(wreck->transform()->position().y, at.y) << "thrown up by the blast";

    StepSeconds(3);
    EXPECT_FALSE(explosion) << "the explosion is gone once it played out";
    ASSERT_TRUE(wreckHandle) << "the wreck stays";
    Vector3 landed = wreckHandle->transform()->position();
    EXPECT_LT(landed.y, 0.5f) << "back on the ground";
    // Height is zeroed on both points, so only the drift along the ground counts.
    EXPECT_LT(Vector3::Distance({landed.x, 0, landed.z}, {at.x, 0, at.z}), 3.0f);
}

}  // namespace
