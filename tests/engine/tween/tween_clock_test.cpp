// Which clock and which frame pass drive a tween.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "tween_test_support.h"

namespace {

using engine::Tween;
using engine::UpdateType;
namespace Tweens = engine::Tweens;

class TweenClockTest : public tween_testing::TweenFixture {};

TEST_F(TweenClockTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(engine::Ease::Linear);
    ValueTo(1, 1).SetUpdate(true);
    // The scale changes after both tweens were made, so each step has to use the scale in force at
    // that moment. In the first half second only the real-time tween moves. In the second, at
    // scale 0.5, the scaled one gets 0.5 * 0.5 = 0.25 s.
    engine::Time::SetTimeScale(0);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    engine::Time::SetTimeScale(0.5f);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
}

TEST_F(TweenClockTest, DelaysFollowTheTweensClock) {
    engine::Time::SetTimeScale(0);
    float scaled = 0;
    // With no duration the value jumps as soon as the delay is over, so the result shows only
    // which clock the delay ran on.
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0).SetDelay(0.5f);
    ValueTo(1, 0).SetDelay(0.5f).SetUpdate(true);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(scaled, 0);
}

TEST_F(TweenClockTest, DelayedCallsInGameTimeOrRealTime) {
    int real = 0, game = 0;
    // Without the last argument the call waits in real time; passing false makes it wait in game
    // time. So the first fires after two quarters although the scale is 0, and the second only
    // after the scale has been 1 for half a second.
    Tweens::DelayedCall(0.5f, [&] { ++real; });
    Tweens::DelayedCall(0.5f, [&] { ++game; }, false);
    engine::Time::SetTimeScale(0);
    Quarters();
    EXPECT_EQ(real, 0);
    Quarters();
    EXPECT_EQ(real, 1);
    Quarters(4);
    EXPECT_EQ(game, 0);
    engine::Time::SetTimeScale(1);
    Quarters(2);
    EXPECT_EQ(game, 1);
    // The call is not repeated, although more than its delay has passed again.
    EXPECT_EQ(real, 1);

    int now = 0;
    Tweens::DelayedCall(0, [&] { ++now; });
    EXPECT_EQ(now, 0) << "never inside the making call";
    Step();
    EXPECT_EQ(now, 1);
}

TEST_F(TweenClockTest, DelayedCallCanBeKilledById) {
    int calls = 0;
    // A delayed call takes an id and can be found and killed through it like a value tween.
    // Killing it drops the call and does not run it early.
    Tweens::DelayedCall(0.25f, [&] { ++calls; }).SetId("later");
    EXPECT_TRUE(Tweens::IsTweening("later"));
    EXPECT_EQ(Tweens::Kill("later"), 1);
    Quarters(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenClockTest, FixedTweensAdvanceOncePerPhysicsStep) {
    engine::Time::SetFixedDeltaTime(0.05f);
    ValueTo(1, 1).SetUpdate(UpdateType::Fixed);
    // One frame of 0.1 s holds two physics steps of 0.05 s, and each moves the value by 0.05.
    Step(1, 0.1);  // two physics steps
    EXPECT_NEAR(value, 0.1f, 1e-5f);
    engine::Time::SetTimeScale(0);
    Step(3, 0.1);
    EXPECT_NEAR(value, 0.1f, 1e-5f) << "no physics steps while the time scale is 0";
}

// Reads the tweened value in each component pass.
class PassProbe : public engine::Component {
    ENGINE_COMPONENT(PassProbe)
public:
    // Has to be set before the first frame runs: both passes call it without a check, and calling
    // an empty std::function throws.
    std::function<float()> read;
    std::vector<float> inUpdate, inLateUpdate;
    void Update() override { inUpdate.push_back(read()); }
    void LateUpdate() override { inLateUpdate.push_back(read()); }
};
ENGINE_REGISTER_COMPONENT(PassProbe, "TweenPassProbe", engine::Component)

TEST_F(TweenClockTest, NormalTweensStepAfterUpdateAndLateTweensAfterLateUpdate) {
    float late = 0;
    ValueTo(1, 1);
    Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1, 1)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(UpdateType::Late);
    auto* probe = engine::GameObject::Create("probe")->AddComponent<PassProbe>();
    // Packs both tweens into one number: the normal one counts once and the late one ten times.
    // After the first frame both stand at 0.25, giving 0.25 + 2.5 = 2.75, which the next Update
    // reads. That frame's LateUpdate then reads 0.5 + 2.5 = 3, as the late tween has not stepped
    // yet.
    probe->read = [&] { return value + 10 * late; };
    Quarters(2);
    // Update sees the last frame's values; LateUpdate sees the normal tween's new step only.
    EXPECT_EQ(probe->inUpdate, (std::vector<float>{0, 2.75f}));
    EXPECT_EQ(probe->inLateUpdate, (std::vector<float>{0.25f, 3.0f}));
}

}  // namespace
