#include "engine/core/quaternion.h"

#include <gtest/gtest.h>

#include "support/expect_near.h"

#include <vector>

namespace {
using namespace engine;

using testing_support::ExpectNear;

TEST(QuaternionTest, TurnsAreLeftHandedWithYUpAndZForward) {
    // A positive turn about y swings forward to the right; about x it tips forward down; about z
    // it rolls up towards the left.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(0, -90, 0) * Vector3::Forward(), -Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), -Vector3::Up());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Up(), -Vector3::Right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 60, 45);
    Quaternion composed = Quaternion::Euler(0, 60, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45);
    EXPECT_NEAR(Quaternion::Angle(q, composed), 0, 1e-3f);
    // Pitch first, then yaw: forward tipped down 30 degrees, then turned towards +x.
    ExpectNear(Quaternion::Euler(30, 90, 0) * Vector3::Forward(), {0.8660254f, -0.5f, 0});
}

TEST(QuaternionTest, EulerAnglesRoundTripsToTheSameRotation) {
    struct Case {
        Vector3 angles;
        Vector3 expected;  // what EulerAngles reads back, in [0, 360)
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 450, 0}, {0, 90, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        {{80, 30, 60}, {80, 30, 60}},
        {{280, 200, 10}, {280, 200, 10}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{89, 40, 0}, {89, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << ", " << c.angles.y << ", " << c.angles.z);
        Quaternion q = Quaternion::Euler(c.angles);
        Vector3 e = q.EulerAngles();
        ExpectNear(e, c.expected, 0.05f);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), q), 0, 0.05f);
    }
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockGiveAnEquivalentRotation) {
    // At a pitch of +-90 degrees yaw and roll turn about the same axis: only the rotation itself,
    // not the split between them, can survive the trip.
    const std::vector<Vector3> cases = {
        {90, 0, 0}, {-90, 0, 0}, {90, 30, 0}, {90, 30, 40}, {-90, 10, 70}, {270, 0, 25}, {90, 180, 180},
        {89.5f, 30, 40}, {-89.9f, 100, 20},
    };
    for (Vector3 angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        Quaternion q = Quaternion::Euler(angles);
        Vector3 e = q.EulerAngles();
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), q), 0, 0.05f);
    }
}

TEST(QuaternionTest, LookRotationFacesTheDirectionAndKeepsUpUp) {
    Quaternion q = Quaternion::LookRotation({1, 0, 0});
    ExpectNear(q * Vector3::Forward(), Vector3::Right());
    ExpectNear(q * Vector3::Up(), Vector3::Up());
    ExpectNear(q.EulerAngles(), {0, 90, 0}, 0.01f);
    // Straight up or down with the default up vector still gives a valid rotation.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::Forward(), Vector3::Up());
    ExpectNear(Quaternion::LookRotation({0, -3, 0}) * Vector3::Forward(), -Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpClampsAndTakesTheShortWay) {
    Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 10, 0);
    ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward(), Vector3::Forward());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, -1.0f), a), 0, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20, 1e-2f);
    Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 30);
    EXPECT_NEAR(Quaternion::Angle(step, Quaternion::Euler(0, 30, 0)), 0, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, b, 45), b), 0, 1e-2f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25, -70, 110);
    Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
}

}  // namespace
