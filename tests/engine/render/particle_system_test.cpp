/*
 * Runs particle systems through simulated frames and checks counts, play state, bounds and the
 * fate of their objects against hand-worked times. A system starts playing as soon as its
 * component is added, so tests that need an exact cycle stop it, change its settings and then call
 * Play, which begins a cycle at time 0. Sample times are kept clear of bursts, cycle ends and
 * deaths so that frame rounding cannot change the result. The stop-action tests watch the object
 * through a Handle, since the system may destroy its own object.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system_renderer.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    // The returned system is already playing with default settings. The position is set before the
    // component is added, so nothing can be emitted from the origin first.
    ParticleSystem* MakeSystem(Vector3 at = {}) {
        GameObject* go = GameObject::Create("Smoke");
        go->transform()->SetPosition(at);
        return go->AddComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeWithItsRendererAndEmitsAtItsRate) {
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_TRUE(ps->GetComponent<ParticleSystemRenderer>());
    ps->emission().rateOverTime = 30;
    StepSeconds(2);
    // 30 a second for 2 seconds, none dead yet (they live 5 s).
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    // Six seconds in, particles from the first second have died: 30 a second times 5 seconds of
    // life leaves 150.
    StepSeconds(4);
    // Steady state: rate x lifetime.
    EXPECT_NEAR(ps->particleCount(), 150, 2);
}

// 100 a second for half a second would give 50, but the cap of 20 is reached after 0.2 s. These
// particles live 1 s, so some remain 0.5 s after the stop and none 1.1 s after it.
TEST_F(ParticleSystemTest, TheCapHoldsAndStopLetsParticlesLiveOut) {
    ParticleSystem* ps = MakeSystem();
    ps->main().maxParticles = 20;
    ps->main().startLifetime = 1;
    ps->emission().rateOverTime = 100;
    StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // Between playing and stopped there is a third state: both flags are false while leftover
    // particles live out.
    EXPECT_FALSE(ps->isStopped());  // its particles still live
    StepSeconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    StepSeconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    StepSeconds(0.1);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotCycleEndsAfterItsDurationAndItsParticles) {
    ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->main().loop = false;
    ps->main().duration = 1;
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 10;
    ps->emission().bursts = {{0, 5}, {0.5f, 3}};
    ps->Play();
    StepSeconds(1.2);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

// The 10 s lifetime keeps deaths out of the count. The bursts give 5 at 0 s and 3 at 0.5 s, then
// the loop repeats them at 1 s and 1.5 s: 5, 8 and finally 16 at 1.75 s.
TEST_F(ParticleSystemTest, BurstsComeOncePerCycle) {
    ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->main().duration = 1;
    ps->main().startLifetime = 10;
    ps->emission().rateOverTime = 0;
    ps->emission().bursts = {{0, 5}, {0.5f, 3}};
    ps->Play();
    StepSeconds(0.25);
    EXPECT_EQ(ps->particleCount(), 5);
    StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 8);
    StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST_F(ParticleSystemTest, FollowsGameTimeAndItsStartValues) {
    ParticleSystem* ps = MakeSystem({0, 5, 0});
    ps->Stop();
    ps->main().startSpeed = 2;
    ps->main().startSize = 0.3f;
    ps->main().startColor = {1, 0, 0, 1};
    ps->main().simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->shape().enabled = false;  // straight along forward
    // Emit works on a stopped system, and its particles still move and age.
    ps->Emit(3);
    ASSERT_EQ(ps->particleCount(), 3);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(ps->particles()[0].position.z, 0, 1e-5f);  // frozen with game time
    Time::SetTimeScale(1);
    StepSeconds(1);
    const auto& p = ps->particles()[0];
    // One second at speed 2 gives z = 2. The tolerance of 0.05 allows for one frame of travel,
    // 2/60 or about 0.033. The height of 5 shows that world-space particles start from the
    // emitter's position.
    EXPECT_NEAR(p.position.z, 2, 0.05f);
    EXPECT_NEAR(p.position.y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(p.size, 0.3f);
    EXPECT_EQ(p.color, Color(1, 0, 0, 1));
}

// The camera stands at the origin looking along +z. Without particles there is nothing to see,
// even with the object straight ahead.
TEST_F(ParticleSystemTest, AnIdleSystemIsInvisibleAndASpreadOneHasBounds) {
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>();
    ParticleSystem* ps = MakeSystem({0, 0, 10});
    ps->Stop();
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    Step();
    EXPECT_FALSE(renderer->isVisible());
    ps->Emit(10);
    Step();
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_TRUE(renderer->bounds().Contains({0, 0, 10.1f}));
    ps->transform()->SetPosition({0, 0, -10});  // local particles move with their object
    Step();
    EXPECT_FALSE(renderer->isVisible());
}

}  // namespace

// A one-shot puff: a burst of 5 at the start, nothing from the rate, each particle 0.5 s.
class ParticleStopActionTest : public ParticleSystemTest {
protected:
    // The clearing stop comes first, so the default cycle leaves no particles behind, and the stop
    // action is set after it so that this stop cannot trigger it. `playOnAwake` decides only
    // whether Play is called here; false leaves the puff configured but idle. A played puff ends
    // its cycle at 0.2 s and loses its particles at 0.5 s.
    ParticleSystem* MakePuff(ParticleSystem::StopAction action, bool playOnAwake = true) {
        GameObject* go = GameObject::Create("Puff");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->main().loop = false;
        ps->main().duration = 0.2f;
        ps->main().startLifetime = 0.5f;
        ps->main().stopAction = action;
        ps->emission().rateOverTime = 0;
        ps->emission().bursts = {{0, 5}};
        if (playOnAwake) ps->Play();
        return ps;
    }
};

TEST_F(ParticleStopActionTest, ActsOnlyOnceTheCycleEndedAndTheLastParticleDied) {
    struct Case {
        ParticleSystem::StopAction action;
        bool activeAfter, aliveAfter;
    } cases[] = {{ParticleSystem::StopAction::None, true, true},
                 {ParticleSystem::StopAction::Disable, false, true},
                 {ParticleSystem::StopAction::Destroy, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ParticleSystem* ps = MakePuff(c.action);
        Handle<GameObject> go(ps->gameObject());
        StepSeconds(0.4);  // the cycle is over, its particles still live
        // Everything below reads `ps`, which dies with its object, so the handle is tested first.
        // The same holds for the `if (go)` further down.
        ASSERT_TRUE(go);
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_EQ(ps->particleCount(), 5);
        EXPECT_TRUE(go->activeSelf());
        StepSeconds(0.2);
        ASSERT_EQ(static_cast<bool>(go), c.aliveAfter);
        if (go) {
            EXPECT_EQ(go->activeSelf(), c.activeAfter);
            EXPECT_TRUE(ps->isStopped());
        }
    }
}

// The looping system is stopped after 1 s. One frame later its youngest particles still have most
// of their 0.5 s left, and 0.6 s after that none can remain. A clearing stop has nothing to wait
// for, so the object is gone after the next frame.
TEST_F(ParticleStopActionTest, AStopWaitsForTheLivingParticlesAndAClearingStopDoesNot) {
    ParticleSystem* looping = MakeSystem();
    looping->main().startLifetime = 0.5f;
    looping->main().stopAction = ParticleSystem::StopAction::Destroy;
    Handle<GameObject> waits(looping->gameObject());
    StepSeconds(1);
    looping->Stop();
    Step();
    EXPECT_TRUE(waits) << "its particles still live";
    StepSeconds(0.6);
    EXPECT_FALSE(waits);

    ParticleSystem* cleared = MakeSystem();
    cleared->main().stopAction = ParticleSystem::StopAction::Destroy;
    Handle<GameObject> goes(cleared->gameObject());
    StepSeconds(0.5);
    cleared->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    Step();
    EXPECT_FALSE(goes);
}

// The three particles are dead well before the 1 s check, so the system is empty and stopped, yet
// its action does not fire. Only after Play does the usual course follow: alive at 0.4 s, gone at
// 0.6 s.
TEST_F(ParticleStopActionTest, ASystemThatNeverPlayedIsLeftAloneUntilItPlaysOut) {
    ParticleSystem* ps = MakePuff(ParticleSystem::StopAction::Destroy, false);
    Handle<GameObject> go(ps->gameObject());
    ps->Emit(3);  // particles by hand are no cycle of its own
    StepSeconds(1);
    ASSERT_TRUE(go) << "idle, but never played";
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    StepSeconds(0.4);
    ASSERT_TRUE(go);
    StepSeconds(0.2);
    EXPECT_FALSE(go);
}

// The second round repeats the first one's timing, 0.1 s plus 0.5 s, which shows that the action
// fires again for a new cycle.
TEST_F(ParticleStopActionTest, ADisabledEffectPlaysAgainWhenShownAndStopsAgain) {
    ParticleSystem* ps = MakePuff(ParticleSystem::StopAction::Disable);
    StepSeconds(0.6);
    ASSERT_FALSE(ps->gameObject()->activeSelf());
    ps->gameObject()->SetActive(true);
    ps->Play();
    StepSeconds(0.1);
    EXPECT_EQ(ps->particleCount(), 5) << "a reused effect bursts again";
    StepSeconds(0.5);
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

namespace {

TEST_F(ParticleStopActionTest, ASystemThatHidesItselfDoesNotMakeAnotherMissAFrame) {
    // The puff leaves the list when it hides itself; the last system takes its slot that frame.
    ParticleSystem* puff = MakePuff(ParticleSystem::StopAction::Disable);
    // Must be created after the puff, so that it is the one at the end of the list. Looping with a
    // duration of 100 keeps its time from wrapping or ending during the test.
    ParticleSystem* steady = MakePuff(ParticleSystem::StopAction::None);
    steady->main().loop = true;
    steady->main().duration = 100;
    StepSeconds(0.7);
    ASSERT_FALSE(puff->gameObject()->activeSelf());
    float before = steady->time();
    Step();
    // Game time and both systems start together, so the totals can be compared directly. One
    // missed frame would leave a gap of about 0.017, well over the 0.001 allowed below.
    EXPECT_NEAR(steady->time() - before, 1.0f / 60.0f, 1e-4f);
    // Over the frame the puff hid itself in, the steady one kept pace with game time.
    EXPECT_NEAR(steady->time(), engine::Time::time(), 1e-3f);
}

}  // namespace
