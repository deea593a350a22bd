/*
 * Tests the slow-motion ramp and the queue of delayed calls in TimeManagerCtrl by stepping frames
 * and comparing time scales and call times. The ramp runs in real seconds and the queue in game
 * time, and a TimeManager freeze suspends both. SetUp creates the controller and lets its first
 * frame pass, so a test's times count from its own request. Queued calls are observed through a
 * probe that notes the game time of each call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/time_manager.h"
#include "app/time_manager_ctrl.h"
#include "engine/core/core.h"
#include "support/engine_fixture.h"

// Records when its operation is called by name.
class DelayedCallProbe : public engine::Component {
    ENGINE_COMPONENT(DelayedCallProbe)
public:
    std::vector<double> calls;  // game time of each call
    void Ping() { calls.push_back(engine::Time::time()); }
};
// Registering Ping makes it callable by its name, which is how AddDelayFunction refers to it.
ENGINE_REGISTER_COMPONENT(DelayedCallProbe, "DelayedCallProbe", engine::Component,
                          ENGINE_METHOD(DelayedCallProbe, Ping))

namespace {

using engine::Time;

class TimeManagerCtrlTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ctrl = TimeManagerCtrl::Init();
        Step();  // the controller's first frame
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    DelayedCallProbe* MakeProbe() { return engine::GameObject::Create("Probe")->AddComponent<DelayedCallProbe>(); }

    TimeManagerCtrl* ctrl = nullptr;
};

TEST_F(TimeManagerCtrlTest, InitMakesANewControllerThatEndsWithTheScene) {
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->gameObject()->name(), "TimeManager");
    EXPECT_NE(ctrl->gameObject()->sceneHandle(), engine::World::kDontDestroyOnLoadScene);
    // Init makes another controller on each call instead of returning the existing one, so code
    // that needs the same controller must keep the pointer.
    EXPECT_NE(TimeManagerCtrl::Init(), ctrl);
}

TEST_F(TimeManagerCtrlTest, SlowMotionRampsDownHoldsAndRampsBackInRealSeconds) {
    // The speed is scale change per real second: from 1 down to 0.3 takes 0.7 s, the hold lasts
    // until 2.7 s, and the way back ends at 3.4 s. The checks below sit between these points.
    ctrl->SlowMotion(0.3f, 2, 1);
    ASSERT_TRUE(ctrl->isSlowMotion);
    StepSeconds(0.35);
    // 1 - 0.35 x 1 = 0.65. The tolerance leaves room for a frame more or less.
    EXPECT_NEAR(TimeManager::scale(), 0.65f, 0.03f);
    EXPECT_NEAR(Time::fixedDeltaTime(), TimeManager::scale() * 0.02f, 1e-5f) << "physics in proportion";

    StepSeconds(0.45);  // 0.8 s: down at the target
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.3f);
    StepSeconds(1.8);  // 2.6 s: still holding
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);

    StepSeconds(0.45);  // 3.05 s: on the way up
    // 0.35 s into the climb the scale is near 0.3 + 0.35 = 0.65, well inside these wide bounds.
    EXPECT_GT(TimeManager::scale(), 0.4f);
    EXPECT_LT(TimeManager::scale(), 0.9f);
    StepSeconds(0.5);  // 3.55 s
    EXPECT_FALSE(ctrl->isSlowMotion);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerCtrlTest, ASecondRequestDuringARampChangesNothing) {
    ctrl->SlowMotion(0.3f, 2, 1);
    // Three frames leave the first ramp still on its way down, with its hold time not yet
    // counting.
    Step(3);
    engine::LogCapture log;
    ctrl->SlowMotion(0.1f, 5, 3);
    EXPECT_TRUE(log.Contains("Still slowMotion"));
    // The second request is dropped whole: none of its three values may leak into the running
    // ramp.
    EXPECT_FLOAT_EQ(ctrl->targetTimeScale, 0.3f);
    EXPECT_FLOAT_EQ(ctrl->keepSlowMotionTime, 2);
    EXPECT_FLOAT_EQ(ctrl->changeSpeed, 1);
}

TEST_F(TimeManagerCtrlTest, StartingAtOrBelowTheTargetBeginsWithTheHold) {
    // 0.2 is already below the target, so there is no ramp down, and the scale is not raised to
    // 0.3 for the hold either.
    TimeManager::SetScale(0.2f);
    ctrl->SlowMotion(0.3f, 1, 1);
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.2f);
    // The hold counts down in this field itself, so after 0.9 s about 0.1 is left of the requested
    // 1. A later slow motion has to set it anew.
    EXPECT_LT(ctrl->keepSlowMotionTime, 0.2f);
    StepSeconds(0.5);
    EXPECT_GT(TimeManager::scale(), 0.2f);
}

TEST_F(TimeManagerCtrlTest, DelayedCallsRunOneAfterAnother) {
    DelayedCallProbe* probe = MakeProbe();
    double start = Time::time();
    ctrl->AddDelayFunction("Ping", probe->gameObject(), 1);
    // The second delay starts only when the first call has run, so two delays of 1 s give calls at
    // 1 s and 2 s, not both at 1 s.
    ctrl->AddDelayFunction("Ping", probe->gameObject(), 1);
    StepSeconds(2.2);
    ASSERT_EQ(probe->calls.size(), 2u);
    EXPECT_NEAR(probe->calls[0] - start, 1.0, 0.05);
    EXPECT_NEAR(probe->calls[1] - start, 2.0, 0.05);
    EXPECT_TRUE(ctrl->functions.empty());
}

TEST_F(TimeManagerCtrlTest, DelaysCountInGameTime) {
    DelayedCallProbe* probe = MakeProbe();
    TimeManager::SetScale(0.5f);
    ctrl->AddDelayFunction("Ping", probe->gameObject(), 1);
    // At half speed 1.5 real seconds are 0.75 s of game time, short of the delay. The further 0.6
    // s brings it to 1.05.
    StepSeconds(1.5);
    EXPECT_TRUE(probe->calls.empty());
    StepSeconds(0.6);
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(TimeManagerCtrlTest, ACallToADestroyedReceiverIsDroppedSilently) {
    DelayedCallProbe* gone = MakeProbe();
    DelayedCallProbe* kept = MakeProbe();
    ctrl->AddDelayFunction("Ping", gone->gameObject(), 0.1f);
    ctrl->AddDelayFunction("Ping", kept->gameObject(), 0.1f);
    // Destroyed after queuing, so the entry outlives its receiver. It must be skipped without
    // blocking the call behind it.
    engine::DestroyImmediate(gone->gameObject());
    engine::LogCapture log;
    StepSeconds(0.5);
    EXPECT_EQ(kept->calls.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    // The queue keeps names, delays and targets in separate lists, so a dropped entry has to leave
    // the target list as well.
    EXPECT_TRUE(ctrl->functiontargets.empty());
}

TEST_F(TimeManagerCtrlTest, AFreezeSuspendsTheRampAndTheQueue) {
    DelayedCallProbe* probe = MakeProbe();
    ctrl->AddDelayFunction("Ping", probe->gameObject(), 0.5f);
    ctrl->SlowMotion(0.3f, 2, 1);
    StepSeconds(0.2);
    // preTimeScale keeps the scale to return to after a freeze, while scale() reads 0 during one.
    // It is about 0.8 here, after 0.2 s of ramp.
    float scaleBefore = TimeManager::GetInstance()->preTimeScale;
    float delayBefore = ctrl->functiontime.front();

    engine::GameObject* pause = engine::GameObject::Create("Pause");
    TimeManager::FreezeTime(pause);
    StepSeconds(3);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_FLOAT_EQ(ctrl->functiontime.front(), delayBefore);
    EXPECT_FLOAT_EQ(TimeManager::GetInstance()->preTimeScale, scaleBefore);
    EXPECT_TRUE(ctrl->isSlowMotion);

    TimeManager::UnFreezeTime(pause);
    // After the freeze the ramp needs about 0.5 s more to reach 0.3, and the call follows shortly
    // after. At 1.5 s the 2 s hold is still running, so the scale is exactly the target.
    StepSeconds(1.5);
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.3f);
}

TEST_F(TimeManagerCtrlTest, ATargetOrSpeedOfZeroOrLessIsRefused) {
    engine::Log::SetEchoToStderr(false);
    const struct {
        float target, speed;
    } cases[] = {{0, 1}, {-0.5f, 1}, {0.3f, 0}, {0.3f, -2}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        ctrl->SlowMotion(c.target, 1, c.speed);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused")) << c.target << " " << c.speed;
        EXPECT_FALSE(ctrl->isSlowMotion);
        // Half a second of frames shows that a refused request does not start a ramp later either.
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    }
}

TEST_F(TimeManagerCtrlTest, ARampWhoseSettingsWereSpoiledEndsAtNormalTime) {
    engine::Log::SetEchoToStderr(false);
    ctrl->SlowMotion(0.3f, 2, 1);
    StepSeconds(0.3);
    // The settings are public and can change during a ramp, so they are checked again while it
    // runs. A bad value ends the slow motion within one frame and restores both scale and physics
    // step, with no ramp back.
    ctrl->targetTimeScale = 0;
    engine::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "time goes back to normal"));
    EXPECT_FALSE(ctrl->isSlowMotion);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerCtrlTest, TimeDealSlowsTimeAndPhysicsAtOnce) {
    ctrl->TimeDeal();
    // No Step comes before these checks: the scale drops without a ramp, and the physics step
    // follows at once, 0.1 x 0.02 = 0.002.
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
}

}  // namespace
