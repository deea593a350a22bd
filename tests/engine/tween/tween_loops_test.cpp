// Loops: how each loop type runs its loops and where it ends.

#include <vector>

#include "tween_test_support.h"

namespace {

using engine::LoopType;
using engine::Tween;

class TweenLoopsTest : public tween_testing::TweenFixture {};

TEST_F(TweenLoopsTest, EachLoopTypeRunsItsLoops) {
    const struct {
        const char* name;
        LoopType type;
        int loops;
        // At the end of a restart loop the value shown is already the start of the next one, so
        // the fourth entry is 0 and not 4; only the last loop stays at the end. Yoyo shows 4 at
        // the turn, and two loops finish back at 0. The repeated last entry checks that nothing
        // moves after completion.
        std::vector<float> everyQuarter;  // 0 -> 4 over 1 s per loop
    } cases[] = {
        {"restart", LoopType::Restart, 2, {1, 2, 3, 0, 1, 2, 3, 4, 4}},
        {"yoyo", LoopType::Yoyo, 2, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
        {"yoyo, odd count ends at the end", LoopType::Yoyo, 3, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4}},
        {"incremental", LoopType::Incremental, 2, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tween starts from the current value, and the earlier cases can leave 4 or 8 behind.
        value = 0;
        int completions = 0;
        ValueTo(4, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.everyQuarter.size(); ++i) {
            Quarters();
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.everyQuarter);
        // OnComplete runs once for the whole tween and not once per loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenLoopsTest, YoyoRunsTheEaseBackwardsOnTheWayBack) {
    ValueTo(1, 1).SetEase(engine::Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Quarters(4);  // halfway back
    // The way back replays the eased curve from its end, so half way gives 0.5 * 0.5 = 0.25 again.
    // Starting the ease afresh for the return would give 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenLoopsTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    Tween t = ValueTo(4, 0.5f).SetLoops(-1, LoopType::Incremental).OnComplete([&] { ++completions; });
    Quarters(40);
    // 40 quarters are 10 s, or 20 loops of half a second, each adding 4.
    EXPECT_FLOAT_EQ(value, 80);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completions, 0);
    // Completing an endless tween ends it at the end of the loop it is in.
    Quarters();
    // The tween is half way through its 21st loop, at 82. Complete takes it to that loop's end, 21
    // * 4 = 84, and runs OnComplete although the tween has no last loop.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 84);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoopsTest, ZeroCountsAsOneLoopAndAnyNegativeIsEndless) {
    Tween once = ValueTo(1, 0.25f).SetLoops(0);
    Tween endless = ValueTo(1, 0.25f).SetLoops(-7);
    Quarters(4);
    EXPECT_FALSE(once.IsActive());
    EXPECT_TRUE(endless.IsActive());
}

}  // namespace
