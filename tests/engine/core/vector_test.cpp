/*
 * Checks the vector and colour maths against values worked out by hand: normalising, angles, cross
 * products and interpolation. No test needs a world or a frame, so none depends on another.
 */
#include "engine/core/vector.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

TEST(VectorTest, NormalisingAVectorShorterThanTheThresholdGivesZero) {
    EXPECT_EQ(Vector3(9e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(5e-6f, 5e-6f, 5e-6f).Normalized(), Vector3::Zero());  // length 8.7e-6
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // The cut-off lies between 9e-6 and 2e-5: this vector is barely longer, yet it comes out at
    // full unit length.
    Vector3 n = Vector3(2e-5f, 0, 0).Normalized();
    EXPECT_FLOAT_EQ(n.x, 1.0f);
    Vector3 m = Vector3(3, 0, 4).Normalized();
    EXPECT_FLOAT_EQ(m.x, 0.6f);
    EXPECT_FLOAT_EQ(m.z, 0.8f);
}

TEST(VectorTest, AngleIsInDegreesAndZeroForAZeroVector) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    // The lengths 1 and 5 differ, so the result must come from direction alone.
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {-5, 0, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({2, 0, 0}, {2, 0, 0}), 0.0f);
    // A zero vector has no direction; the answer is exactly 0 rather than NaN, whichever side it
    // is on.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Forward()), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Zero()), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Zero()), 0.0f);
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorTest, LerpClampsAndMoveTowardsStopsAtTheTarget) {
    Vector3 a{0, 0, 0}, b{10, -10, 4};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 2));
    EXPECT_EQ(Vector3::Lerp(a, b, 3), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    // The last argument is a distance: 3 of 10 units are covered here, while a gap of 1 ends on
    // the target.
    EXPECT_EQ(Vector3::MoveTowards(a, {0, 0, 10}, 3), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::MoveTowards(a, {0, 0, 1}, 3), Vector3(0, 0, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
}

}  // namespace
