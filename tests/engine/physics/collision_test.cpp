// Contact callbacks: who hears, the relative velocity before the hit, contact points and normals,
// exits, and callbacks that destroy what they touch.

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "physics_scene.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using physics_testing::ContactLog;
using physics_testing::PhysicsTest;
using testing_support::ExpectNear;

using CollisionTest = PhysicsTest;

TEST_F(CollisionTest, ALandingReportsTheSpeedOfImpactAndWhereItTouched) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ContactLog* groundLog = Log(ground);
    GameObject* ball = Sphere("Ball", {1, 5, 2});
    Rigidbody* rb = Body(ball, 2);
    ContactLog* ballLog = Log(ball);
    // Copied inside the callback, because the log's lastCollision is overwritten by the Stay
    // events that follow while the ball rests.
    Collision atEnter;
    ballLog->onEvent = [&](const std::string& e) {
        if (e == "CollisionEnter Ground") atEnter = ballLog->lastCollision;
    };
    Steps(100);
    ASSERT_EQ(ballLog->Count("CollisionEnter Ground"), 1);
    EXPECT_EQ(groundLog->Count("CollisionEnter Ball"), 1) << "both sides hear";
    // Free fall of 4.5 m: about 9.4 m/s, and the other's velocity minus this one's points up.
    EXPECT_NEAR(atEnter.relativeVelocity.y, std::sqrt(2 * 9.81f * 4.5f), 0.5f);
    EXPECT_EQ(atEnter.collider->name(), "Ground");
    EXPECT_FALSE(atEnter.rigidbody) << "the ground has no body";
    // Stops the test here if there are no contacts, since the next line reads the first one.
    ASSERT_GE(atEnter.contactCount(), 1);
    ContactPoint p = atEnter.GetContact(0);
    ExpectNear(p.normal, {0, 1, 0}, 1e-3f);
    EXPECT_NEAR(p.point.x, 1, 0.05f);
    EXPECT_NEAR(p.point.z, 2, 0.05f);
    EXPECT_NEAR(p.point.y, 0, 0.15f);  // within one step's travel of the surface
    EXPECT_EQ(p.thisCollider.Get(), ball->GetComponent<Collider>());
    EXPECT_EQ(p.otherCollider->name(), "Ground");
    EXPECT_GT(atEnter.impulse.y, 0) << "the ground pushed the ball up";

    // The ground's view is the mirror image.
    const Collision& seen = groundLog->lastCollision;
    // Each side is told about the other one, so the ground sees the ball's body, and its normal is
    // the ball's turned round.
    EXPECT_EQ(seen.rigidbody.Get(), rb);
    EXPECT_EQ(seen.transform.Get(), ball->transform());
    ASSERT_GE(seen.contactCount(), 1);
    ExpectNear(seen.contacts[0].normal, {0, -1, 0}, 1e-3f);
    EXPECT_GT(ballLog->Count("CollisionStay Ground"), 10) << "resting stays in contact";
}

TEST_F(CollisionTest, ContactsEndWithAnExitWhenTheBodiesPart) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    // With a radius of 0.5 the ball starts just touching the ground, so contact begins without a
    // fall.
    GameObject* ball = Sphere("Ball", {0, 0.5f, 0});
    Rigidbody* rb = Body(ball);
    ContactLog* log = Log(ball);
    Steps(5);
    ASSERT_EQ(log->Count("CollisionEnter Ground"), 1);
    rb->SetVelocity({0, 10, 0});
    Steps(5);
    EXPECT_EQ(log->Count("CollisionExit Ground"), 1);
    // The last event is now the exit, and it carries no contact points because the bodies no
    // longer touch.
    EXPECT_TRUE(log->lastCollision.contacts.empty());
}

TEST_F(CollisionTest, ACarHittingAWallReportsTheHeadOnSpeed) {
    GameObject* wall = Box("Wall", {0, 1, 10}, {10, 2, 1});
    GameObject* car = Box("Car", {0, 1, 0}, {2, 1, 4});
    Rigidbody* rb = Body(car, 1200);
    // There is no ground in this scene, so gravity would pull the car down and add a vertical part
    // to the impact velocity.
    rb->SetUseGravity(false);
    ContactLog* log = Log(car);
    Collision hit;
    log->onEvent = [&](const std::string& e) {
        if (e == "CollisionEnter Wall") hit = log->lastCollision;
    };
    // The car's nose is at z = 2 and the wall's near face at 9.5, so it crosses 7.5 in about half
    // a second.
    rb->SetVelocity({0, 0, 15});
    Steps(60);
    // Proves the enter callback ran before its copied contacts are read.
    ASSERT_TRUE(hit.collider);
    EXPECT_NEAR(hit.relativeVelocity.z, -15, 0.5f) << "the wall comes at the car";
    EXPECT_NEAR(hit.relativeVelocity.Magnitude(), 15, 0.5f);
    ASSERT_GE(hit.contactCount(), 1);
    // The contact point is taken into the car's own space, where a positive z means the front
    // half.
    EXPECT_GT(car->transform()->InverseTransformPoint(hit.contacts[0].point).z, 0) << "a front hit";
    ExpectNear(hit.contacts[0].normal, {0, 0, -1}, 1e-3f);
    (void)wall;
}

TEST_F(CollisionTest, KinematicAndStaticBodiesDoNotReportContactsWithEachOther) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ContactLog* log = Log(ground);
    GameObject* lift = Box("Lift", {0, 0.4f, 0});
    // The lift is kinematic and the ground has no body, so neither can be pushed by the other and
    // no event is expected.
    Body(lift, 1, true);
    Steps(3);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(CollisionTest, ACallbackMayDestroyEitherSide) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<GameObject*> balls;
    // The balls are 2 apart, so they do not touch each other, and equal heights make them land in
    // the same step. The destruction below therefore happens while other contacts of that step may
    // still be waiting to be reported.
    for (int i = 0; i < 4; ++i) {
        GameObject* b = Sphere("Ball" + std::to_string(i), {static_cast<float>(i) * 2, 0.6f, 0});
        Body(b);
        balls.push_back(b);
    }
    // The first ball to land destroys itself and the next one, inside its own callback.
    GameObject* groundObj = GameObject::Find("Ground");
    ContactLog* groundLog = Log(groundObj);
    bool done = false;
    ContactLog* first = Log(balls[0]);
    first->onEvent = [&](const std::string& e) {
        if (done || e != "CollisionEnter Ground") return;
        // Set before anything is destroyed, so an event raised by the destruction itself returns
        // early.
        done = true;
        DestroyImmediate(balls[1]);
        // Ball 0 goes last because it carries the log whose callback is running; nothing after
        // this may use what the callback captured.
        DestroyImmediate(balls[0]);
    };
    Steps(15);
    EXPECT_TRUE(done);
    // Ball 1 may be destroyed before or after its own landing is reported, so both counts may be 0
    // or both 1. What matters is that an enter never stays without its exit.
    EXPECT_EQ(groundLog->Count("CollisionEnter Ball1"), groundLog->Count("CollisionExit Ball1"));
    EXPECT_EQ(groundLog->Count("CollisionEnter Ball2"), 1);
    EXPECT_EQ(groundLog->Count("CollisionEnter Ball3"), 1);
    Steps(5);
    // The surviving ball keeps reporting, so the destruction did not upset the tracking of the
    // other contacts.
    EXPECT_GT(groundLog->Count("CollisionStay Ball3"), 3);
    EXPECT_EQ(groundLog->Count("CollisionStay Ball0") + groundLog->Count("CollisionStay Ball1"), 0);
}

TEST_F(CollisionTest, ABodyIsToldOfHitsOnItsChildColliders) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 2, 0});
    GameObject* shell = Box("Shell", {0, 2, 0}, {2, 1, 4});
    shell->transform()->SetParent(car->transform());
    // The body is on the parent and the collider on the child, so the hit has to reach both
    // objects.
    Body(car, 100);
    ContactLog* carLog = Log(car);
    ContactLog* shellLog = Log(shell);
    Steps(60);
    EXPECT_EQ(carLog->Count("CollisionEnter Ground"), 1);
    EXPECT_EQ(shellLog->Count("CollisionEnter Ground"), 1);
    ASSERT_GE(carLog->lastCollision.contactCount(), 1);
    // The callback came to the car, yet the contact still names the child collider that was
    // actually touched.
    EXPECT_EQ(carLog->lastCollision.contacts[0].thisCollider->name(), "Shell");
}

}  // namespace
