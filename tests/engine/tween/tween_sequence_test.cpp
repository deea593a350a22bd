// Sequences: parts placed on one timeline.

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tween_test_support.h"

namespace {

using engine::Tween;
using engine::TweenSequence;
namespace Tweens = engine::Tweens;

class TweenSequenceTest : public tween_testing::TweenFixture {
protected:
    // The lambdas keep a reference to the variable, so it has to outlive the tween; the tests pass
    // fixture members for this reason.
    Tween Of(float& v, float end, float seconds) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds).SetEase(engine::Ease::Linear);
    }
    float a = 0, b = 0;
};

TEST_F(TweenSequenceTest, AppendedPartsRunOneAfterAnotherAndStartWhereTheLastEnded) {
    // Both on the same value: the second reads its start only when reached.
    int completions = 0;
    TweenSequence s = Tweens::Sequence();
    s.Append(Of(a, 4, 1)).Append(Of(a, 0, 0.5f));
    s.OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Quarters(2);
    EXPECT_FLOAT_EQ(a, 2);
    Quarters(3);
    // At 1.25 s the second part is half way from 4 to 0. Had it read its start when it was
    // appended, it would run from 0 to 0 and show 0 here.
    EXPECT_FLOAT_EQ(a, 2);
    EXPECT_EQ(completions, 0);
    Quarters();
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, JoinInsertAndIntervalsPlaceParts) {
    TweenSequence s = Tweens::Sequence();
    // Join starts b together with a, the last appended part, and Insert places 'value' at 0. The
    // prepended interval then moves everything by 0.25 s: 'value' runs 0.25 to 0.5, a 0.75 to 1.25
    // and b 0.75 to 1.75, which sets the duration.
    s.AppendInterval(0.5f).Append(Of(a, 1, 0.5f)).Join(Of(b, 2, 1)).Insert(0, Of(value, 3, 0.25f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Quarters(2);  // 0.5 s: the inserted part (at 0.25 after the prepend) has run
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_FLOAT_EQ(a, 0);
    Quarters(2);  // 1.0 s: a and b half / quarter way
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Quarters(3);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
}

TEST_F(TweenSequenceTest, CallbacksRunWhenTheirPlaceIsPassedEvenInOneBigStep) {
    std::vector<std::string> calls;
    TweenSequence s = Tweens::Sequence();
    s.AppendCallback([&] { calls.push_back("first"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("middle"); })
        .Append(Of(a, 1, 0.25f).OnComplete([&] { calls.push_back("part done"); }))
        .AppendCallback([&] { calls.push_back("last"); });
    s.OnComplete([&] { calls.push_back("sequence done"); });
    // Building runs nothing: even the callback placed at time 0 waits for the first step.
    EXPECT_TRUE(calls.empty());
    Step(1, 0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // These steps reach 0.6 and 0.9 s, while the timeline is 0.75 s long. The last step passes
    // three things at 0.75 s, and they run in timeline order: the part's own completion, the
    // callback after it, then the sequence's completion.
    Step(2, 0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "middle", "part done", "last", "sequence done"}));
}

TEST_F(TweenSequenceTest, AnEmptySequenceCompletesOnTheNextUpdate) {
    int completions = 0;
    TweenSequence s = Tweens::Sequence();
    s.OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, RestartLoopsReplayPartsAndCallbacks) {
    int calls = 0, completions = 0;
    TweenSequence s = Tweens::Sequence();
    s.AppendCallback([&] { ++calls; }).Append(Of(a, 2, 0.5f)).Append(Of(b, 1, 0.5f));
    s.SetLoops(2).OnComplete([&] { ++completions; });
    Quarters(4);
    EXPECT_FLOAT_EQ(b, 0) << "the second loop starts from the parts' start values";
    EXPECT_FLOAT_EQ(a, 0);
    // One loop lasts 1 s, so after four quarters the second loop has just begun. Its callback at
    // time 0 has run again, and both values are back at their starts.
    EXPECT_EQ(calls, 2);
    Quarters(2);
    EXPECT_FLOAT_EQ(a, 2);
    EXPECT_FLOAT_EQ(b, 0);
    Quarters(2);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    TweenSequence s = Tweens::Sequence();
    s.Append(Of(a, 2, 0.5f)).Append(Of(b, 1, 0.5f));
    s.SetLoops(2, engine::LoopType::Yoyo);
    // 1.25 s of play is 0.75 s on the timeline, half way through b's part, which covers 0.5 to
    // 1.0. Parts unwind in reverse order, so a moves only once b is back at 0.
    Quarters(5);  // 0.25 s into the way back: b is unwinding, a still at its end
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 2);
    Quarters(3);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(TweenSequenceTest, PartsThatCannotJoinAreReported) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    Tween started = Of(a, 1, 1);
    Quarters();
    TweenSequence s = Tweens::Sequence();
    // A refused Append logs its error and still returns the sequence, so the chain goes on. The 5
    // s interval keeps the sequence running long enough for the late Append below to meet one that
    // has started but not ended.
    s.AppendInterval(5).Append(started).Append(Tween()).Append(s);
    Tween part = Of(b, 1, 1);
    TweenSequence other = Tweens::Sequence();
    other.Append(part).AppendInterval(-1);
    // A tween can belong to one sequence only, and 'other' has already taken this one.
    s.Append(part);
    Quarters();
    s.Append(Of(value, 1, 1));
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already started"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "an empty tween handle"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the sequence itself"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already in a sequence"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "after the sequence started"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be negative"));
    // The refused ones run on their own as before.
    Quarters(2);
    // The refused tween got one quarter before the sequence was made, one in the middle and two
    // here, a full second in all.
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(TweenSequenceTest, KillingTheSequenceStopsItsParts) {
    int partCompletions = 0;
    TweenSequence s = Tweens::Sequence();
    Tween part = Of(a, 4, 1).OnComplete([&] { ++partCompletions; });
    s.Append(part);
    Quarters();
    s.Kill();
    Quarters(8);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(partCompletions, 0);
    // The sequence owns the running of its parts, so killing it ends them too: a stays at 4 * 0.25
    // = 1, without the part's completion.
    EXPECT_FALSE(part.IsActive());
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsEveryPartToItsEnd) {
    int calls = 0;
    TweenSequence s = Tweens::Sequence();
    s.Append(Of(a, 4, 1)).AppendCallback([&] { ++calls; }).Append(Of(b, 2, 1));
    Quarters();
    // Only a quarter second has passed, so the callback and b's part have not been reached.
    // Completing still runs all that is left of the timeline, including the callback, exactly
    // once.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 4);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
