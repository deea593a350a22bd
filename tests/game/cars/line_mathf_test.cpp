/*
 * Checks the plane geometry helpers: the nearest point on a segment, the signed angle between two
 * directions, and the corner vector between two directions that meet at a point. The helpers are
 * static, and the nearest-point call also leaves its working values in static members. A test that
 * reads those members must do so right after its own call, before another call overwrites them.
 * The expected values can be worked out by hand from the short vectors used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/cars/line_mathf.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

// One target point and the answer for the fixed segment from (0, 0, 0) to (10, 0, 0).
struct NearestCase {
    const char* what;
    Vector3 target;
    Vector3 expected;
};

// GoogleTest finds this by argument lookup and prints the description instead of the raw bytes of
// the struct.
void PrintTo(const NearestCase& c, std::ostream* out) { *out << c.what; }

class NearestPointInSegment : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestPointInSegment, StaysOnTheSegment) {
    const NearestCase& c = GetParam();
    Vector3 got = LineMathf::GetNearstPointInSegment(c.target, {0, 0, 0}, {10, 0, 0});
    // The comparison happens inside a shared helper, so the trace tells which row failed.
    SCOPED_TRACE(c.what);
    testing_support::ExpectNear(got, c.expected);
}

// The rows beyond the ends check the clamping: the target (13, 2, 0) projects to x = 13 on the
// endless line, but the answer must be the end at x = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestPointInSegment,
    testing::Values(NearestCase{"beside the middle: the foot point", {5, 0, 3}, {5, 0, 0}},
                    NearestCase{"nearer the far end, still inside", {8, 0, -2}, {8, 0, 0}},
                    NearestCase{"beyond the first end", {-4, 0, 1}, {0, 0, 0}},
                    NearestCase{"beyond the second end", {13, 2, 0}, {10, 0, 0}},
                    NearestCase{"on the segment", {2.5f, 0, 0}, {2.5f, 0, 0}}));

// Both ends are the same distance away, the root of 50, so the tie must go to the first point. The
// foot point is still the middle, x = 5.
TEST(LineMathf, EqualDistancesUseTheFirstPoint) {
    Vector3 p = LineMathf::GetNearstPointInSegment({5, 0, 5}, {0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(LineMathf::closeFirstPoint);
    EXPECT_EQ(LineMathf::closePoint1, (Vector3{0, 0, 0}));
    EXPECT_NEAR(p.x, 5, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
}

// The target (9, 0, 1) is nearer to the second end, so the ends swap roles: closePoint1 is (10, 0,
// 0) and distance1 is the root of 1 + 1. The forward distance is counted along the segment from
// that nearer end, 10 - 9 = 1.
TEST(LineMathf, TheWorkingValuesNameTheNearerEnd) {
    LineMathf::GetNearstPointInSegment({9, 0, 1}, {0, 0, 0}, {10, 0, 0});
    EXPECT_FALSE(LineMathf::closeFirstPoint);
    EXPECT_EQ(LineMathf::closePoint1, (Vector3{10, 0, 0}));
    EXPECT_NEAR(LineMathf::distance1, std::sqrt(2.0f), 1e-4f) << "distance1 belongs to closePoint1";
    EXPECT_NEAR(LineMathf::nearstForwardDistance, 1, 1e-4f);
}

// The sign comes from comparing the cross product with up: (1, 0, 0) x (0, 0, 1) is (0, -1, 0),
// which points down and makes the angle -90. Swapping the two directions flips it.
TEST(LineMathf, SignedAngleFollowsTheCrossProduct) {
    const Vector3 up{0, 1, 0};
    EXPECT_NEAR(LineMathf::GetAngle(up, {1, 0, 0}, {0, 0, 1}), -90, 1e-3f) << "the cross product points down";
    EXPECT_NEAR(LineMathf::GetAngle(up, {0, 0, 1}, {1, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(LineMathf::GetAngle(up, {0, 0, 1}, {1, 0, 1}), 45, 1e-3f);
}

// Parallel and opposite directions have a zero cross product, which gives no side to take a sign
// from. The length of 3 also shows that the inputs need not be unit vectors.
TEST(LineMathf, ParallelDirectionsKeepTheirUnsignedAngle) {
    const Vector3 up{0, 1, 0};
    EXPECT_FLOAT_EQ(LineMathf::GetAngle(up, {0, 0, 1}, {0, 0, 3}), 0);
    EXPECT_NEAR(LineMathf::GetAngle(up, {0, 0, 1}, {0, 0, -1}), 180, 1e-3f);
}

// The lengths fit 1 / sin(half the angle): at 90 degrees that is 1.414, so the corner (1, 0, 1)
// lies one unit off both directions. At -90 degrees the sine is negative and the corner moves to
// (-1, 0, -1).
TEST(LineMathf, CornerVectorOfARightAngleIsRootTwoAlongTheBisector) {
    Vector3 r;
    float a = LineMathf::GetVectorRightCenterVector({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, r);
    EXPECT_NEAR(a, 90, 1e-3f);
    EXPECT_NEAR(r.Magnitude(), std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(r.x, 1, 1e-4f);
    EXPECT_NEAR(r.z, 1, 1e-4f);

    a = LineMathf::GetVectorRightCenterVector({0, 1, 0}, {1, 0, 0}, {0, 0, 1}, r);
    EXPECT_NEAR(a, -90, 1e-3f);
    EXPECT_NEAR(r.x, -1, 1e-4f) << "the other turn puts the corner on the other side";
    EXPECT_NEAR(r.z, -1, 1e-4f);
}

// The two directions from the middle point cancel out, so their sum cannot give a bisector; the
// result must be a unit vector to the side instead. Travelling along +z with y up, that side is
// -x.
TEST(LineMathf, CornerVectorOfAStraightLineIsItsSide) {
    Vector3 r;
    // Points (0,0,-1) -> (0,0,0) -> (0,0,1): pre and next point away from each other.
    float a = LineMathf::GetVectorRightCenterVector({0, 1, 0}, {0, 0, -1}, {0, 0, 0}, {0, 0, 1}, r);
    EXPECT_NEAR(a, 180, 1e-3f);
    testing_support::ExpectNear(r, {-1, 0, 0});
}

}  // namespace
