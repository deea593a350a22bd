/*
 * Drives a dropped EMP through its five-second life, one frame at a time, and checks its beeps,
 * its lock on a criminal, its two reticles and the strike or failure at the end. Each test calls
 * Drop before it touches emp, then Run, which steps the engine and logs every newly seen sound in
 * heard; Sounds filters that log by name afterwards. The lock tests hand colliders from
 * MakeCriminal straight to OnTriggerEnter and OnTriggerExit, except one that lets the physics step
 * find the car.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/audio_object.h"
#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/criminals/criminal_car.h"
#include "game/items/emp.h"
#include "game/support/level_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// One sound as first noticed. The time is read after the frame's Step, so it is exact only to a
// frame.
struct Heard {
    std::string name;
    float pitch;
    double time;
};

// A level with its camera rig and HUD, a police car carrying a dropped EMP (with both reticles),
// criminals to lock on, and the sounds heard frame by frame.
class EmpTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s = game_testing::LevelScene::Make();
        auto* audio = engine::GameObject::Create("AudioController")->AddComponent<engine::AudioController>();
        // The entries differ only in their first field, so audioID is what tells a beep from a hit
        // or a failure.
        audio->sounds = {{"EmpBeep", "whoosh", 1}, {"EmpHit", "whoosh", 1}, {"EmpFail", "whoosh", 1}};
        s.police->transform()->SetPosition({0, 3, 0});
    }

    // The reticles are assigned before the next Step, so the EMP's frame code finds both in place.
    // Nothing here gives it a target.
    EMP* Drop() {
        auto* go = engine::GameObject::Create("EMP");
        go->transform()->SetParent(s.police->transform(), false);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        emp = go->AddComponent<EMP>();
        emp->uitarget = Reticle("Reticle", {0, 0, 0});
        // The ring starts a quarter turn round; the reticle test measures its way from these 90
        // degrees down to zero.
        emp->uitarget2 = Reticle("ReticleRing", {0, 0, 90});
        return emp;
    }
    static engine::Transform* Reticle(const char* name, Vector3 euler) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetLocalEulerAngles(euler);
        go->AddComponent<engine::MeshRenderer>();
        return go->transform();
    }
    static bool RendererOn(engine::Transform* part) {
        return part->gameObject()->GetComponent<engine::Renderer>()->enabled();
    }
    // A criminal whose collider sits on a child of the object that carries CriminalCar.
    engine::Collider* MakeCriminal(const char* name) {
        auto* car = engine::GameObject::Create(name);
        // Car and body both sit on layer 9, the layer the EMP accepts.
        car->SetLayer(9);
        // Far enough from the police car at the origin that the physics trigger does not fire, so
        // a test decides itself when the car enters and leaves.
        car->transform()->SetPosition({30, 0, 30});
        car->AddComponent<CriminalCar>();
        auto* shell = engine::GameObject::Create(std::string(name) + "Body");
        shell->SetLayer(9);
        shell->transform()->SetParent(car->transform(), false);
        return shell->AddComponent<engine::BoxCollider>();
    }
    static CriminalCar* CarOf(engine::Collider* c) { return c->gameObject()->GetComponentInParent<CriminalCar>(); }

    void Run(double seconds) {
        // Adding 0.5 before the truncation rounds to the nearest frame: 2.5 s gives 150 frames,
        // and 1.0 / 60 gives one even if the product lands just under 1.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Step();
            // Sounds are polled after each frame. One that plays over many frames is found again
            // each time, and the instance ID in seen_ keeps it to a single entry.
            for (engine::AudioObject* sound : engine::FindObjectsOfType<engine::AudioObject>())
                if (seen_.insert(sound->GetInstanceID()).second)
                    heard.push_back({sound->audioID(), sound->pitch(), engine::Time::time()});
        }
    }
    std::vector<Heard> Sounds(const std::string& name) const {
        std::vector<Heard> out;
        for (const auto& h : heard)
            if (h.name == name) out.push_back(h);
        return out;
    }
    bool EmpExists() const { return engine::GameObject::Find("EMP") != nullptr; }

    game_testing::LevelScene s;
    // Set by Drop. Once the EMP has vanished the tests stop reading through it, so take what you
    // need from it before the five seconds are up.
    EMP* emp = nullptr;
    std::vector<Heard> heard;

private:
    std::set<std::int64_t> seen_;
};

// Over five seconds the interval falls by 0.06 per second and the pitch rises by 0.02 per second.
// At 2.5 s that makes 0.5 - 0.15 = 0.35 and 1 + 0.05 = 1.05.
TEST_F(EmpTest, BeepsSpeedUpAndRiseLinearlyOverTheLock) {
    Drop();
    Run(2.5);
    EXPECT_NEAR(emp->playtime, 0.35f, 0.005f) << "half way from 0.5 to 0.2";
    EXPECT_NEAR(emp->pitch, 1.05f, 0.001f);
    Run(2.6);

    std::vector<Heard> beeps = Sounds("EmpBeep");
    // Without frame rounding the beeps fall at 0.5, 0.97, 1.41 and so on, fourteen of them before
    // five seconds. Asking for twelve leaves room for the rounding.
    ASSERT_GE(beeps.size(), 12u);
    EXPECT_NEAR(beeps.front().time, 0.5, 0.02) << "the first after the starting interval";
    EXPECT_NEAR(beeps.front().pitch, 1.01f, 0.004f) << "the pitch has been rising from the drop";
    for (std::size_t i = 1; i < beeps.size(); ++i) {
        const double at = beeps[i - 1].time;
        // Each gap is the interval in force at the beep before it; frames quantise the times.
        EXPECT_NEAR(beeps[i].time - at, 0.5 - 0.06 * at, 1.5 / 60) << "after the beep at " << at;
        EXPECT_NEAR(beeps[i].pitch, 1 + 0.02 * beeps[i].time, 0.004) << "at " << beeps[i].time;
    }
    EXPECT_LE(beeps.back().time, 5.0 + 1.0 / 60) << "no beep after the strike";
}

TEST_F(EmpTest, WithNoCriminalInRangeItFailsAtFiveSecondsAndVanishes) {
    Drop();
    // The two runs straddle the deadline: 4.9 s is just short of it, 5.1 s just past.
    Run(4.9);
    EXPECT_TRUE(EmpExists());
    EXPECT_TRUE(Sounds("EmpFail").empty());
    EXPECT_FALSE(RendererOn(emp->uitarget.Get()));
    EXPECT_FALSE(RendererOn(emp->uitarget2.Get()));
    Run(0.2);
    ASSERT_EQ(Sounds("EmpFail").size(), 1u);
    EXPECT_NEAR(Sounds("EmpFail").front().time, 5, 0.03);
    EXPECT_TRUE(Sounds("EmpHit").empty());
    EXPECT_FALSE(EmpExists());
    EXPECT_EQ(s.camera->cameraType, 0) << "no cut to anything";
    // Counted after the EMP has gone, so any beep in the following second would raise the number.
    const std::size_t beeps = Sounds("EmpBeep").size();
    Run(1);
    EXPECT_EQ(Sounds("EmpBeep").size(), beeps) << "its beeps end with it";
}

TEST_F(EmpTest, TheFirstCriminalInRangeIsStruckAndTheCameraCutsToIt) {
    Drop();
    engine::Collider* first = MakeCriminal("Robber");
    engine::Collider* second = MakeCriminal("Getaway");
    Run(1);
    // Read after a second of frames, so that anything the car does to its HP on starting is
    // already in the figure.
    const float hpBefore = CarOf(first)->HP;

    auto* npc = engine::GameObject::Create("Taxi");
    npc->SetLayer(10);
    npc->AddComponent<CriminalCar>();  // wrong layer: not a criminal, whatever it carries
    emp->OnTriggerEnter(npc->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(emp->target);

    emp->OnTriggerEnter(first);
    EXPECT_EQ(emp->target.Get(), CarOf(first)->transform()) << "the object carrying CriminalCar, not the collider's";
    emp->OnTriggerEnter(second);
    emp->OnTriggerExit(second);
    EXPECT_EQ(emp->target.Get(), CarOf(first)->transform()) << "another criminal neither takes nor clears the lock";
    // The renderers get one frame to follow the new lock before they are read.
    Run(1.0 / 60);
    EXPECT_TRUE(RendererOn(emp->uitarget.Get()));
    EXPECT_TRUE(RendererOn(emp->uitarget2.Get()));

    // Brings the total to about 5.12 s, just past the strike.
    Run(4.1);
    ASSERT_EQ(Sounds("EmpHit").size(), 1u);
    EXPECT_TRUE(Sounds("EmpFail").empty());
    EXPECT_FALSE(EmpExists());
    EXPECT_LT(CarOf(first)->HP, hpBefore);
    // hpBefore came from the first car; it serves for the second because both are built alike.
    EXPECT_FLOAT_EQ(CarOf(second)->HP, hpBefore) << "only the locked car is struck";
    EXPECT_EQ(s.camera->cameraType, 1);
    EXPECT_EQ(s.camera->target2.Get(), CarOf(first)->transform());
}

TEST_F(EmpTest, ATargetThatDrivesOutOfRangeLeavesTheEmpToFail) {
    Drop();
    engine::Collider* robber = MakeCriminal("Robber");
    Run(0.5);
    emp->OnTriggerEnter(robber);
    // The lock is held for 2.5 s and lost at about 3 s, so only the state at the deadline can
    // decide between hit and failure.
    Run(2.5);
    emp->OnTriggerExit(robber);
    Run(1.0 / 60);
    EXPECT_FALSE(emp->target);
    EXPECT_FALSE(RendererOn(emp->uitarget.Get())) << "the reticles go with the lock";
    const float hp = CarOf(robber)->HP;
    Run(2.1);
    EXPECT_EQ(Sounds("EmpFail").size(), 1u);
    EXPECT_TRUE(Sounds("EmpHit").empty());
    EXPECT_FLOAT_EQ(CarOf(robber)->HP, hp);
}

TEST_F(EmpTest, AfterTheTargetLeavesTheNextCriminalInRangeIsTaken) {
    Drop();
    engine::Collider* robber = MakeCriminal("Robber");
    engine::Collider* getaway = MakeCriminal("Getaway");
    Run(0.5);
    emp->OnTriggerEnter(robber);
    emp->OnTriggerEnter(getaway);  // refused: a lock is held
    emp->OnTriggerExit(robber);
    EXPECT_FALSE(emp->target) << "one already inside is not taken by the leaving of another";
    // Leaving and entering again gives the EMP a fresh enter event, which it accepts now that no
    // lock is held.
    emp->OnTriggerExit(getaway);
    emp->OnTriggerEnter(getaway);
    EXPECT_EQ(emp->target.Get(), CarOf(getaway)->transform());
}

TEST_F(EmpTest, ThePhysicsTriggerLocksOntoACriminalDrivingIntoRangeAndLetsItGo) {
    // Twenty units wide and centred on the police car, the trigger reaches 10 to each side: x = 5
    // is inside, x = 60 well outside.
    Drop()->GetComponent<engine::BoxCollider>()->SetSize({20, 4, 20});
    engine::Collider* robber = MakeCriminal("Robber");
    engine::Transform* car = CarOf(robber)->transform();
    // Kinematic, so the car stays where SetPosition puts it instead of falling between the checks.
    car->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car->SetPosition({60, 1, 0});
    Run(0.5);
    EXPECT_FALSE(emp->target);
    car->SetPosition({5, 1, 0});
    Run(0.5);
    EXPECT_EQ(emp->target.Get(), car);
    car->SetPosition({60, 1, 0});
    Run(0.5);
    EXPECT_FALSE(emp->target);
}

TEST_F(EmpTest, ItRidesLevelAtHeightOneWhateverTheCarsTilt) {
    Drop();
    // The car is pitched, turned and rolled at height 3. Of all this the EMP may keep only the 30
    // degree turn, although it remains the car's child.
    s.police->transform()->SetPositionAndRotation({5, 3, 7}, engine::Quaternion::Euler(15, 30, 20));
    Run(1.0 / 60);
    engine::Transform* t = emp->transform();
    EXPECT_EQ(t->parent(), s.police->transform()) << "still carried";
    EXPECT_NEAR(t->position().y, 1, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(0, 30, 0)), 0, 0.1f);
}

// No criminal is present, so this motion depends on time alone. The scale drops from 1 to 0.8 and
// the ring turns from 90 degrees to 0 over five seconds, which puts them at 0.9 and 45 half way.
TEST_F(EmpTest, TheReticlesTurnAndShrinkIntoPlaceOverTheLock) {
    Drop();
    engine::Transform* reticle = emp->uitarget.Get();
    engine::Transform* ring = emp->uitarget2.Get();
    Run(2.5);
    EXPECT_NEAR(reticle->localScale().x, 0.9f, 0.01f);
    EXPECT_NEAR(ring->localEulerAngles().z, 45, 1);
    // Stops at 4.9 s because the reticles must be read while the EMP still exists; the ring then
    // has about 1.8 degrees left, inside the tolerance.
    Run(2.4);
    EXPECT_NEAR(reticle->localScale().y, 0.8f, 0.01f);
    EXPECT_NEAR(ring->localEulerAngles().z, 0, 2.5f);
}

}  // namespace
