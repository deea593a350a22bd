// A single tween's life on the frame loop: start, delay, end, callbacks, kill and complete.

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tween_test_support.h"

namespace {

using engine::Ease;
using engine::Tween;
namespace Tweens = engine::Tweens;

// The shared ValueTo helper forces a linear ease, so the values expected below follow start + (end
// - start) * elapsed / duration unless a test sets its own ease.
class TweenTimelineTest : public tween_testing::TweenFixture {};

TEST_F(TweenTimelineTest, MovesOnlyOnFramesAndEndsExactlyOnTheEndValue) {
    value = 2;
    Tween t = ValueTo(10, 1);
    EXPECT_FLOAT_EQ(value, 2) << "nothing moves inside the call that made the tween";
    // A quarter of the one-second duration has passed: 2 + (10 - 2) * 0.25 = 4. Two more quarters
    // give 2 + 8 * 0.75 = 8.
    Quarters();
    EXPECT_FLOAT_EQ(value, 4);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_TRUE(t.IsPlaying());
    Quarters();
    EXPECT_FLOAT_EQ(value, 10);
    // A finished tween stops being active, yet its handle can still be asked whether it completed.
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    Quarters();
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTimelineTest, ZeroDurationCompletesOnTheNextUpdateNotInTheMakingCall) {
    int completions = 0;
    // A duration of zero still waits for the frame loop, which leaves the caller time to chain
    // callbacks such as this one before the tween can end.
    Tween t = ValueTo(5, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 5);
    Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimelineTest, StartValueIsReadWhenTheDelayEnds) {
    // The delay is two quarter steps, and the value is changed twice after the call to show that
    // neither the making call nor the first delayed frame fixes the start.
    ValueTo(10, 1).SetDelay(0.5f);
    value = 3;
    Quarters();
    EXPECT_FLOAT_EQ(value, 3) << "the delay leaves the value alone";
    value = 6;  // changed during the delay: this is the start
    // This step uses up the delay exactly, so the tween has started with zero elapsed time and the
    // value is still its start of 6.
    Quarters();
    EXPECT_FLOAT_EQ(value, 6);
    // Halfway through the one second: 6 + (10 - 6) * 0.5 = 8.
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 8);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTimelineTest, RelativeEndIsAddedToTheStartAtStartTime) {
    ValueTo(4, 1).SetRelative().SetDelay(0.25f);
    // Set after the tween was made, so the relative end becomes 10 + 4 = 14. Resolving it at
    // creation would have given 4.
    value = 10;
    // One quarter for the delay and four for the duration.
    Quarters(5);
    EXPECT_FLOAT_EQ(value, 14);
}

TEST_F(TweenTimelineTest, CallbacksRunInLifeOrder) {
    std::vector<std::string> calls;
    ValueTo(1, 0.5f)
        .SetDelay(0.25f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // The delay ends on the first step with zero elapsed, and the next two steps reach 0.25 and
    // 0.5 seconds, which makes three updates. The fourth step adds nothing because the tween has
    // already completed and been killed.
    Quarters(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTimelineTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    int completions = 0, kills = 0;
    Tween a = ValueTo(8, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Quarters();
    // Killing leaves the value at 8 * 0.25 = 2 and runs the kill callback but not the completion
    // one.
    a.Kill();
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    Quarters(4);
    EXPECT_FLOAT_EQ(value, 2);
    a.Kill();  // twice is harmless
    EXPECT_EQ(kills, 1);

    float other = 0;
    // No ease is set here because Complete goes straight to the end value, where the shape of the
    // ease does not matter.
    Tween b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 5, 1).OnComplete([&] { ++completions; });
    Quarters();
    // The end value and the completion callback both arrive inside this call, without another
    // frame.
    b.Complete();
    EXPECT_FLOAT_EQ(other, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTimelineTest, CompletingDuringTheDelayStillReadsTheStart) {
    value = 1;
    Tween t = ValueTo(3, 1).SetDelay(5).SetRelative();
    // The delay has not passed, so completing must first read the start: 1 + 3 = 4.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenTimelineTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75.
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 0.75f);

    Tweens::SetDefaultEase(Ease::InQuad);
    float other = 0;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    // InQuad gives 0.5^2 = 0.25 at the same point, so the new default applies to tweens made after
    // the change.
    Quarters(2);
    EXPECT_FLOAT_EQ(other, 0.25f);

    engine::LogCapture log;
    // The error is expected, so echoing is switched off around the call; the capture still records
    // the message.
    engine::Log::SetEchoToStderr(false);
    Tweens::SetDefaultEase(Ease::Unset);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "default ease"));
    // Unset is refused as a default and the earlier choice stays in force.
    EXPECT_EQ(Tweens::defaultEase(), Ease::InQuad);
}

TEST_F(TweenTimelineTest, CurveEaseFollowsTheCurve) {
    // Back and forth: at the end the value is back at the start.
    engine::AnimationCurve there({{0, 0}, {0.5f, 1}, {1, 0}});
    ValueTo(10, 1).SetEase(there);
    // The middle key of the curve is 1, so the value is at the full end value at half time.
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 10);
    Quarters(2);
    // The last key is 0, so the tween finishes on its start value instead of being snapped to 10.
    EXPECT_FLOAT_EQ(value, 0);

    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    float other = 0;
    // A curve without keys falls back to linear motion: a quarter of the way to 4 is 1. The
    // OutQuad default would have given 1.75.
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 4, 1).SetEase(engine::AnimationCurve());
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without keys"));
    Quarters();
    EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTimelineTest, ElapsedAndDuration) {
    Tween t = ValueTo(1, 0.5f).SetLoops(3).SetDelay(1);
    // Three loops of 0.5 seconds make 1.5. The one-second delay is not counted, and passing false
    // asks for a single loop.
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    // These four steps are the delay, during which elapsed time stays at 0.
    Quarters(4);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    // The 0.75 seconds since the delay are one full loop of 0.5 and 0.25 of the second, which is
    // what the false form reports.
    Quarters(3);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    // A loop count of -1 repeats without end, so the total duration is infinite.
    EXPECT_TRUE(std::isinf(ValueTo(1, 1).SetLoops(-1).Duration()));
}

TEST_F(TweenTimelineTest, BadArgumentsAreReported) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // An empty getter cannot supply a start value, so no tween is made and the returned handle
    // tests false.
    Tween none = Tweens::To(std::function<float()>(), [](float) {}, 1, 1);
    EXPECT_FALSE(none);
    none.SetEase(Ease::InQuad).SetDelay(1).OnComplete([] {});  // an empty handle takes calls quietly
    EXPECT_FALSE(none.IsActive());
    // Negative times are reported but do not cancel the tween: it still reaches its end value on
    // the step below.
    Tween negative = ValueTo(1, -2).SetDelay(-1);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "getter and the setter"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "durations cannot be negative"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "delays cannot be negative"));
    Step();
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTimelineTest, ASetterThatThrowsEndsOnlyItsOwnTween) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    int calls = 0;
    // The counter rises before the throw, so a count of 1 after two frames shows that the tween
    // was dropped at its first failure.
    Tween bad = Tweens::To([] { return 0.0f; }, [&](float) { ++calls; throw std::runtime_error("broken"); }, 1, 1);
    ValueTo(1, 1);
    Quarters(2);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bad.IsActive());
    // The neighbouring tween had both frames: two quarters of the way to 1.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(log.Contains("broken"));
}

}  // namespace
