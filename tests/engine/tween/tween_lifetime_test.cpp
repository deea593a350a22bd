// Finding tweens again, ending them, and tweens whose objects go away.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "tween_test_support.h"

namespace {

using engine::GameObject;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;

class TweenLifetimeTest : public tween_testing::TweenFixture {};

TEST_F(TweenLifetimeTest, KillByTargetOrIdLeavesValuesWhereTheyAreAndOthersRunning) {
    GameObject* go = GameObject::Create("mover");
    engine::Transform* t = go->transform();
    int completions = 0;
    Tweens::LocalMove(t, {4, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Scale(t, {2, 2, 2}, 1).OnComplete([&] { ++completions; });
    ValueTo(1, 1).SetId(7);
    float named = 0;
    Tweens::To([&] { return named; }, [&](float v) { named = v; }, 1, 1).SetId("panel");

    Quarters();
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_FALSE(Tweens::IsTweening("7")) << "a text id never matches a number";
    // The return value counts the tweens ended, here the move and the scale. The other two have no
    // link to this transform and are left alone.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill("panel"), 1);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    Quarters(4);
    // One linear quarter of the way to 4 is 1, and it stays there: a kill neither completes the
    // tween nor puts back the start value.
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, 1) << "the tween with id 7 was not touched";
    // With the default OutQuad ease, the value after one quarter is 1 - 0.75 * 0.75 = 0.4375. Had
    // the tween gone on, it would have reached 1.
    EXPECT_LT(named, 0.5f);
}

TEST_F(TweenLifetimeTest, KillWithCompleteRunsTheCompletion) {
    int completions = 0;
    ValueTo(5, 1).SetId("x").OnComplete([&] { ++completions; });
    ValueTo(5, 1).SetId("x").OnComplete([&] { ++completions; });
    // Passing true ends each match at its end value and runs OnComplete, even though no time has
    // passed since the tweens were made.
    EXPECT_EQ(Tweens::Kill("x", true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenLifetimeTest, IsTweeningDuringTheDelayAndPartsOfSequencesCount) {
    ValueTo(1, 1).SetDelay(2).SetId("waiting");
    EXPECT_TRUE(Tweens::IsTweening("waiting"));
    Quarters();
    EXPECT_TRUE(Tweens::IsTweening("waiting"));

    GameObject* go = GameObject::Create("panel");
    engine::TweenSequence s = Tweens::Sequence();
    // The move starts only after a second of waiting, yet its target is already found by
    // IsTweening and Kill.
    s.AppendInterval(1).Append(Tweens::LocalMove(go->transform(), {1, 1, 1}, 1));
    EXPECT_TRUE(Tweens::IsTweening(go->transform()));
    EXPECT_EQ(Tweens::Kill(go->transform()), 1);
    EXPECT_TRUE(s.IsActive()) << "the sequence goes on without the killed part";
    // Three seconds is longer than the two the sequence was built with, so it is over by now, and
    // the killed move never touched the position.
    Quarters(12);
    EXPECT_EQ(go->transform()->localPosition(), Vector3());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenLifetimeTest, ADestroyedTargetStopsItsTweenSilently) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        GameObject* go = GameObject::Create("doomed");
        int callbacks = 0;
        Tween t = Tweens::LocalMove(go->transform(), {4, 0, 0}, 1)
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; })
                      .OnUpdate([&] { ++callbacks; });
        Quarters();
        // OnUpdate has already run during the first quarter; the count starts again so that only
        // calls after the destruction matter.
        callbacks = 0;
        if (immediate)
            engine::DestroyImmediate(go);
        else
            engine::Destroy(go);  // gone at the end of this frame
        Quarters(5);
        EXPECT_FALSE(t.IsActive());
        // Destroy leaves the object alive until the frame ends, so one more OnUpdate may come.
        // After DestroyImmediate no callback at all may run, not even OnKill.
        EXPECT_LE(callbacks, immediate ? 0 : 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenLifetimeTest, ALinkedOwnerEndsATweenOnSomethingElse) {
    GameObject* owner = GameObject::Create("owner");
    // The tween writes to a plain float, which does not tell it when to stop. The link ties its
    // life to the owner, and the value stays at 4 * 0.25 = 1 once the owner is gone.
    ValueTo(4, 1).SetLink(owner);
    Quarters();
    engine::DestroyImmediate(owner);
    Quarters(4);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenLifetimeTest, TweensStepInCreationOrder) {
    std::vector<int> order;
    // Even tweens wait half a second and odd ones start at once. The first quarter updates 1 and
    // 3, the second all four as 0, 1, 2, 3: order goes by creation, not by which tween started
    // first.
    for (int i = 0; i < 4; ++i) ValueTo(1, 1).SetDelay(i % 2 ? 0.0f : 0.5f).OnUpdate([&order, i] { order.push_back(i); });
    Quarters(2);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 1, 2, 3}));
}

TEST_F(TweenLifetimeTest, CallbacksMayKillAndMakeTweensSafely) {
    float other = 0;
    Tween victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(engine::Ease::Linear);
    // Declared ahead of its assignment because the callback captures it by reference; by the time
    // a step runs the callback, the handle is set.
    Tween self;
    int madeCompletions = 0;
    int selfUpdates = 0;
    self = ValueTo(1, 1).OnUpdate([&] {
        ++selfUpdates;
        victim.Kill();
        // A tween made here waits for the next pass, even with no duration.
        ValueTo(1, 0).OnComplete([&] { ++madeCompletions; });
        // A sequence made inside a callback has to wait for the next pass too. The final active
        // count of 0 shows that it ran and was cleaned up.
        Tweens::Sequence().AppendCallback([] {});
        self.Kill();  // killing itself from its own update
    });
    // Made before 'self', so it steps first this frame.
    EXPECT_TRUE(victim.IsActive());
    Quarters();
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(other, 0.25f);
    EXPECT_EQ(madeCompletions, 0);
    Quarters();
    EXPECT_EQ(madeCompletions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifetimeTest, ACompletionMayStartTheNextTweenOnTheSameValue) {
    // The final value is written before OnComplete runs, so the new tween starts from 2. It does
    // not step in the pass that made it, so the value is still 2 at the first check.
    ValueTo(2, 0.5f).OnComplete([this] { ValueTo(0, 0.5f); });
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 2);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenLifetimeTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    int completions = 0;
    // The callback throws on every update. The exception is logged and goes no further, so the
    // value still arrives and OnComplete still runs.
    ValueTo(1, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete([&] { ++completions; });
    Quarters(2);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad update"));
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenLifetimeTest, ANewEngineSessionStartsWithoutTweensAndWithTheDefaultEase) {
    int callbacks = 0;
    Tween t = ValueTo(1, 1).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    // Set to something other than OutQuad, so that the check below can see the new session put the
    // default back.
    Tweens::SetDefaultEase(engine::Ease::Linear);
    {
        engine::HeadlessSession next("Next");
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        EXPECT_EQ(Tweens::defaultEase(), engine::Ease::OutQuad);
        next.Step(4, 0.25);
    }
    // Tweens dropped by a new session end without OnKill or OnComplete, and the unchanged value
    // shows that the new session's steps did not move them.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(value, 0);
}

}  // namespace
