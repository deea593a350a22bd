/*
 * Pins down the scalar math helpers with worked numbers, mainly at the edges: factors outside 0 to
 * 1, empty or reversed ranges, angles across the 0/360 seam, negative input and ties in rounding.
 * The helpers are called without a fixture, and SmoothDamp's velocity is the one value carried
 * from call to call, held by the caller.
 */
#include "engine/core/mathf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using namespace engine;

TEST(MathfTest, LerpAndInverseLerpClamp) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -0.5f), 2);
    // Goes past the end: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 5), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range gives 0, where the plain formula would divide 0 by 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
}

// The order shows when the bounds are reversed: 5 in [10, 0] is both below min and above max.
// Testing min first gives 10, testing max first would give 0.
TEST(MathfTest, ClampTestsTheLowerBoundFirst) {
    struct Case {
        float value, min, max, expected;
    };
    const std::vector<Case> cases = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10},
        // min above max: below min gives min, otherwise above max gives max.
        {5, 10, 0, 10}, {-3, 10, 0, 10}, {20, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in [" << c.min << ", " << c.max << "]");
        EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected);
        // The int overload must agree with the float one. The casts lose nothing, as the cases are
        // whole numbers.
        EXPECT_EQ(Mathf::Clamp(static_cast<int>(c.value), static_cast<int>(c.min), static_cast<int>(c.max)),
                  static_cast<int>(c.expected));
    }
}

TEST(MathfTest, AngleHelpersTakeTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // 350 - 10 = 340 is more than half a turn, so a full turn is taken off: 340 - 360 = -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // 540 wraps to 180. Exactly half a turn could go either way and is given as positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-720, 90), 90);
    // The result is the start plus a share of the short difference, 350 + 0.5 * 20, and is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.25f), 355);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 4), 370);  // clamped to the far end
}

TEST(MathfTest, RepeatWrapsNegativeValuesIntoTheRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    // Differs from std::fmod, which keeps the sign of its first argument and would give -10.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
    // A length of zero gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::Repeat(3, 0), 0);
}

TEST(MathfTest, MoveTowardsAndRoundingHelpers) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // Only 1 is left to go, less than the step of 3, so the result stops at the target and not at
    // 12.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // to even, as the game's numbers expect
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Zero counts as positive.
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-2), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace

namespace {
using namespace engine;

// Settles on the target from either side without passing it, at any frame rate, and keeps
// its speed between calls.
TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
    // The longest step, 0.5 s, is more than twice the smooth time of 0.2 s, which is where a
    // simple integration would be likely to overshoot.
    for (float dt : {1.0f / 60.0f, 1.0f / 10.0f, 0.5f}) {
        for (float start : {0.0f, 200.0f}) {
            SCOPED_TRACE(testing::Message() << "dt " << dt << " from " << start);
            float value = start, velocity = 0;
            const float target = 100;
            for (float t = 0; t < 3; t += dt) {
                const float next = Mathf::SmoothDamp(value, target, velocity, 0.2f, dt);
                // The distance to the target must not grow from one call to the next, apart from
                // rounding.
                EXPECT_LE(std::fabs(next - target), std::fabs(value - target) + 1e-4f);
                // The side that counts as overshoot depends on the start: from 0 the value stays
                // at or below 100, from 200 at or above it.
                EXPECT_EQ(start < target ? next <= target : next >= target, true);
                value = next;
            }
            EXPECT_NEAR(value, target, 0.01f);
        }
    }
    // Halfway in smooth time: a critically damped spring covers about 60 % of the way.
    float value = 0, velocity = 0;
    // Twelve steps of 1/60 s add up to 0.2 s.
    for (int i = 0; i < 12; ++i) value = Mathf::SmoothDamp(value, 100, velocity, 0.2f, 1.0f / 60.0f);
    EXPECT_NEAR(value, 59.4f, 1.5f);
    EXPECT_GT(velocity, 0);
    // No time passes, nothing moves; a speed limit holds.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(5, 100, velocity, 0.2f, 0), 5);
    // Starts from a velocity of its own, because the one above still holds speed from the earlier
    // run.
    float limited = 0;
    // A limit of 10 units per second over 0.1 s allows a move of at most 1.
    EXPECT_LE(Mathf::SmoothDamp(0, 1000, limited, 0.2f, 0.1f, 10), 1.0f + 1e-4f);
}

}  // namespace
