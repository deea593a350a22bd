/*
 * Runs the engine loop frame by frame and checks the order of its passes, its clocks, its physics
 * steps, quitting and its hooks. A probe component writes each callback into a shared list, which
 * the order test compares as a whole. The fixture clears that list and makes a new probe before
 * each test. Step feeds the loop chosen frame times, so the expected counts follow from arithmetic
 * and not from the speed of the machine.
 */
#include "engine/runtime/engine_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Shared by the probe's callbacks and the tests' lambdas. It outlives each test, so SetUp has to
// empty it.
std::vector<std::string> passes;

class LoopProbe : public Component {
    ENGINE_COMPONENT(LoopProbe)
public:
    int fixedSteps = 0;
    float fixedDelta = 0;
    void Start() override { passes.push_back("Start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside the physics step, where deltaTime must give the fixed step and not the
        // length of the frame.
        fixedDelta = Time::deltaTime();
        passes.push_back("FixedUpdate");
    }
    void Update() override { passes.push_back("Update"); }
    void LateUpdate() override { passes.push_back("LateUpdate"); }
    void OnGUI() override { passes.push_back("OnGUI"); }
    void OnDestroy() override { passes.push_back("OnDestroy"); }
    // Waits before it records, so an entry means that the end of a frame was reached, not merely
    // that the routine was started.
    Routine Watch() {
        for (;;) {
            co_await WaitForEndOfFrame();
            passes.push_back("EndOfFrame");
        }
    }
};
ENGINE_REGISTER_COMPONENT(LoopProbe, "LoopProbe", engine::Component)

class EngineLoopTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        passes.clear();
        probe = GameObject::Create("Probe")->AddComponent<LoopProbe>();
    }
    LoopProbe* probe = nullptr;
};

TEST_F(EngineLoopTest, AFrameRunsItsPassesInOrder) {
    // Everything is requested before the single frame: the routine, the destruction and the
    // unload. The probe still gets its full frame, which shows that Destroy and the unload are put
    // off to the frame's end.
    probe->StartCoroutine(probe->Watch());
    SceneManager::sceneUnloaded.Add([](Scene) { passes.push_back("SceneChange"); });
    Destroy(probe->gameObject());
    Scene test = SceneManager::GetActiveScene();
    // Another scene exists before the first is unloaded, so the engine is not left without one.
    SceneManager::CreateScene("Other");
    SceneManager::UnloadSceneAsync(test.name);
    // 0.02 s is exactly one physics step. A default frame of 1/60 s is shorter and would leave
    // FixedUpdate out of the list.
    Step(1, 0.02);
    EXPECT_EQ(passes, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "LateUpdate", "OnGUI", "EndOfFrame",
                                                "OnDestroy", "SceneChange"}));
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(EngineLoopTest, PhysicsStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    struct Case {
        float scale;
        int expectedSteps;  // in one real second of 60 frames with the default 0.02 s step
    };
    // At scale 2, 60 frames make 2 s of game time, and 2 / 0.02 = 100 steps. At 0.5 they make 0.5
    // s and 25 steps.
    for (Case c : {Case{1, 50}, Case{2, 100}, Case{0.5f, 25}, Case{0, 0}}) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        // The probe keeps counting through all four cases, so each one compares with its own
        // starting value.
        int before = probe->fixedSteps;
        int mostInOneFrame = 0;
        for (int i = 0; i < 60; ++i) {
            int s = probe->fixedSteps;
            Step();
            mostInOneFrame = std::max(mostInOneFrame, probe->fixedSteps - s);
        }
        // One step of slack, because time short of a full step may carry over from one case to the
        // next.
        EXPECT_NEAR(probe->fixedSteps - before, c.expectedSteps, 1);
        // At scale 2 a frame brings 0.033 s, or 1.67 steps, so two can fall into one frame. At
        // scale 1 it brings 0.83 steps, so one at most.
        EXPECT_LE(mostInOneFrame, c.scale == 2 ? 2 : 1);
        // At scale zero no step is due, and fixedDelta would still hold the value of an earlier
        // case.
        if (c.scale > 0) {
            EXPECT_FLOAT_EQ(probe->fixedDelta, Time::fixedDeltaTime());
        }
    }
}

TEST_F(EngineLoopTest, TimeAdvancesScaledAndRealClocks) {
    Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s give 1 s of real time and, at half scale, 0.5 s of game time with a
    // last delta of 0.125.
    Step(4, 0.25);
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    // A long stall counts fully in real time but only up to the cap in game time.
    Time::SetTimeScale(1);
    Step(1, 5.0);
    // The 1 s from before plus the whole stall of 5 s.
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 6.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    // A negative scale is clamped to zero, so game time cannot run backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(EngineLoopTest, QuitEndsTheLoopAfterTheFrame) {
    EXPECT_TRUE(EngineLoop::Frame(1.0 / 60));
    Application::Quit();
    EXPECT_FALSE(EngineLoop::Frame(1.0 / 60));
    // Takes the quit request back, so that it does not end the loop in a later test.
    Application::ClearQuit();
}

}  // namespace

namespace {

TEST_F(EngineLoopTest, AHookMayAddAndRemoveHooksWhileTheHooksRun) {
    std::vector<std::string> ran;
    // The first hook needs the id of the second, which is not known until that one is registered.
    // Capturing by reference lets it read the id when it runs.
    int second = 0, added = 0;
    const int first = EngineLoop::AddHook(EngineLoop::HookPoint::AfterUpdate, [&](const EngineLoop::HookContext&) {
        ran.push_back("first");
        EngineLoop::RemoveHook(second);
        // Without this check each frame would register one more hook.
        if (added == 0)
            added = EngineLoop::AddHook(EngineLoop::HookPoint::AfterUpdate,
                                        [&](const EngineLoop::HookContext&) { ran.push_back("added"); });
    });
    second = EngineLoop::AddHook(EngineLoop::HookPoint::AfterUpdate,
                                 [&](const EngineLoop::HookContext&) { ran.push_back("second"); });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"})) << "removed before its turn; added runs at once";
    ran.clear();
    // The hooks refer to locals of this test, so they must be gone before it returns. The second
    // was already removed by the first.
    EngineLoop::RemoveHook(first);
    EngineLoop::RemoveHook(added);
    Step();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
