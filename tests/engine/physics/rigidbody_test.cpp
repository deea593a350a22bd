/*
 * Covers Rigidbody from free fall to its hand-over with the transform. Most tests give an object a
 * collider, add the body with the Body helper, run steps of 0.02 s and compare the result with
 * values worked out by hand. A dynamic body writes its pose to the transform after a step, while a
 * kinematic one takes its pose from the transform or from MovePosition. Forces are handed over
 * between steps and show in the velocity after the next one, so a test must step before it reads a
 * speed.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "physics_scene.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using physics_testing::PhysicsTest;
using testing_support::ExpectNear;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, AFallingBodyLandsOnABoxAndWritesItsPoseBack) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = Box("Crate", {0, 3, 0});
    Rigidbody* rb = Body(crate, 10);
    // Ten steps are 0.2 s, which gives about -1.96 of speed. The crate has 2.5 to fall, roughly
    // 0.7 s, so the 140 steps that follow leave over two seconds for it to settle.
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, 3.0f) << "falls under gravity";
    EXPECT_LT(rb->velocity().y, -1.0f);
    Steps(140);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f) << "rests on the ground's top face";
    EXPECT_NEAR(rb->velocity().Magnitude(), 0.0f, 0.05f);
    ExpectNear(rb->position(), crate->transform()->position(), 1e-4f);
}

TEST_F(RigidbodyTest, FallsAsGravitySaysAndNotAtAllWithoutIt) {
    GameObject* a = Sphere("A", {0, 100, 0});
    GameObject* b = Sphere("B", {5, 100, 0});
    Body(a);
    Body(b)->SetUseGravity(false);
    Physics::SetGravity({0, -20, 0});
    Steps(50);  // one second
    // One second at 20 gives a fall of 10. The tolerance leaves room for stepping: adding speed
    // before position in 50 steps would give 10.2.
    EXPECT_NEAR(a->transform()->position().y, 100 - 0.5f * 20, 0.5f);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 100);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTimeAsNamed) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step, 2 kg body, force 10
    };
    // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the step
    // time: 0.1, 0.2, 5 and 10 in table order.
    const Case cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                          {ForceMode::Acceleration, 10 * 0.02f},
                          {ForceMode::Impulse, 10 / 2.0f},
                          {ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        GameObject* go = Sphere("Ball", {0, 50, 0});
        Rigidbody* rb = Body(go, 2);
        rb->SetUseGravity(false);
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f) << "mode " << static_cast<int>(c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f) << "a force lasts one step only";
        // The next round places its ball at the same spot, and this one has barely moved, so
        // leaving it would make the two collide and spoil the speed.
        DestroyImmediate(go);
    }
}

TEST_F(RigidbodyTest, AForceOffTheCentreOfMassSpinsTheBody) {
    GameObject* go = Box("Plank", {0, 50, 0}, {4, 0.2f, 1});
    Rigidbody* rb = Body(go, 1);
    rb->SetUseGravity(false);
    // The push is 2 units along x from the centre, so the spin is about z alone. The arm doesn't
    // weaken the straight motion: 10 / 1 kg is still 10 upwards.
    rb->AddForceAtPosition({0, 10, 0}, {2, 50, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, 10, 1e-3f);
    EXPECT_GT(std::abs(rb->angularVelocity().z), 1.0f);
    EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-4f);
    // At the centre of mass the spin adds nothing, so the point moves with the body's own
    // velocity.
    ExpectNear(rb->GetPointVelocity(rb->worldCenterOfMass()), rb->velocity(), 1e-4f);
}

TEST_F(RigidbodyTest, AngularVelocityIsCappedByMaxAngularVelocity) {
    GameObject* go = Sphere("Ball", {0, 50, 0});
    Rigidbody* rb = Body(go);
    rb->SetUseGravity(false);
    // Without drag the speed after the step is the cap itself, which the narrow tolerance needs.
    rb->SetAngularDrag(0);
    // Asks for far more than the cap in one step: 1000 must come out as the default 7, and later
    // as the 50 set below.
    rb->AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().Magnitude(), 7.0f, 1e-3f);
    rb->SetMaxAngularVelocity(50);
    rb->AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().Magnitude(), 50.0f, 1e-3f);
}

TEST_F(RigidbodyTest, TheCentreOfMassFollowsTheCollidersUntilSet) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({10, 5, 0});
    car->transform()->SetEulerAngles({0, 90, 0});
    auto* low = car->AddComponent<BoxCollider>();
    low->SetSize({2, 1, 4});
    low->SetCenter({0, 1, 0});
    // Kinematic, so the car keeps its place while its centre is read. No step runs in this test,
    // so the centre must be up to date as soon as it is set or the body is added.
    Rigidbody* rb = Body(car, 1000, true);
    // The only collider is centred at local (0, 1, 0), and that becomes the centre of mass. The
    // turn about y doesn't affect the height, so in the world it is 5 + 1 = 6.
    ExpectNear(rb->centerOfMass(), {0, 1, 0}, 1e-4f);
    ExpectNear(rb->worldCenterOfMass(), {10, 6, 0}, 1e-4f);

    rb->SetCenterOfMass({0, 0, 1});
    EXPECT_FALSE(rb->automaticCenterOfMass());
    ExpectNear(rb->worldCenterOfMass(), {11, 5, 0}, 1e-4f);  // local z is world x after the turn
    ExpectNear(rb->position(), {10, 5, 0}, 1e-4f);           // the body itself stays put

    rb->ResetCenterOfMass();
    ExpectNear(rb->centerOfMass(), {0, 1, 0}, 1e-4f);
}

TEST_F(RigidbodyTest, AShiftedCentreOfMassDecidesHowABodyTips) {
    // A tall box balanced on its edge falls towards the side its centre of mass leans to.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* post = Box("Post", {0, 1, 0}, {0.5f, 2, 0.5f});
    post->transform()->SetEulerAngles({0, 0, 0});
    Rigidbody* rb = Body(post, 5);
    // The post is 0.5 wide and stands on x -0.25 to 0.25. A centre of mass at 0.6 lies outside
    // that base, so it can't stay upright and tips towards +x.
    rb->SetCenterOfMass({0.6f, 0, 0});
    Steps(150);
    EXPECT_GT(post->transform()->position().x, 0.3f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesWhatItMeets) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* pusher = Box("Pusher", {-3, 0.5f, 0});
    Body(pusher, 1, true);
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Body(crate, 1);
    Steps(10);
    // Fifty moves of 0.1 carry the pusher from x -3 to 2, its front face to 2.5. The step after
    // each move matters: the crate is pushed bit by bit instead of being jumped over.
    for (int i = 0; i < 50; ++i) {
        pusher->transform()->SetPosition(pusher->transform()->position() + Vector3{0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(pusher->transform()->position().x, 2);
    EXPECT_GT(crate->transform()->position().x, 2.5f) << "pushed ahead of the pusher";
    RaycastHit hit;
    // The ray comes down at x 2, the pusher's new centre, where the crate ahead of it no longer
    // stands.
    ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), pusher) << "queries see the body where its transform put it";
}

TEST_F(RigidbodyTest, AKinematicBodyTeleportedByItsTransformGainsNoSpeed) {
    // A pooled car is put back on the road far away, then turned dynamic when it comes on screen.
    GameObject* car = Box("Car", {0, 0.5f, 0});
    Rigidbody* rb = Body(car, 1, true);
    Steps(2);
    car->transform()->SetPosition({80, 0.5f, 0});
    Steps(1);
    // Turning the body dynamic brings out any speed it was credited with. Taken as a sweep, 80
    // units in one 0.02 s step would be 4000 units per second. Gravity is off so that it adds
    // none.
    rb->SetIsKinematic(false);
    rb->SetUseGravity(false);
    Steps(1);
    EXPECT_LT(rb->velocity().Magnitude(), 1) << "the jump was not a sweep";
    EXPECT_NEAR(car->transform()->position().x, 80, 0.1f);
}

TEST_F(RigidbodyTest, MovePositionSweepsAKinematicBodyAndUpdatesItsTransform) {
    GameObject* go = Box("Lift", {0, 0, 0});
    Rigidbody* rb = Body(go, 1, true);
    rb->MovePosition({0, 2, 0});
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    // One step carries the body all the way to both targets, and the transform shows them
    // afterwards.
    Steps(1);
    ExpectNear(go->transform()->position(), {0, 2, 0}, 1e-4f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90, 1e-2f);
}

TEST_F(RigidbodyTest, ABodyThatSleepsStaysUntilWokenOrPushed) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* go = Box("Crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(go, 1);
    Steps(5);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    // The body must be awake straight after the call, before a step has run. The impulse is large
    // so that one step lifts the crate well clear of 0.6.
    rb->AddForce({0, 500, 0}, ForceMode::Impulse);
    EXPECT_FALSE(rb->IsSleeping()) << "a push wakes it";
    Steps(1);
    EXPECT_GT(go->transform()->position().y, 0.6f);
}

TEST_F(RigidbodyTest, FreezingRotationKeepsTheBodyUpright) {
    GameObject* go = Box("Crate", {0, 50, 0});
    Rigidbody* rb = Body(go);
    rb->SetUseGravity(false);
    rb->SetFreezeRotation(true);
    // Pushed at the box's side, 0.5 from its centre, this would spin a free body. With rotation
    // frozen only the upward speed remains, and the rotation is compared exactly, with no
    // tolerance.
    rb->AddForceAtPosition({0, 10, 0}, {0.5f, 50, 0}, ForceMode::Impulse);
    Steps(5);
    EXPECT_EQ(go->transform()->rotation(), Quaternion::Identity());
    EXPECT_GT(rb->velocity().y, 1);
}

TEST_F(RigidbodyTest, DisablingOrDeactivatingTakesTheBodyOutOfTheWorld) {
    GameObject* go = Box("Crate", {0, 10, 0});
    Rigidbody* rb = Body(go, 1);
    Steps(5);
    float y = go->transform()->position().y;
    go->SetActive(false);
    Steps(10);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100)) << "its collider is gone too";
    go->SetActive(true);
    // Read before a step runs, so this shows that ten steps of inactivity left the pose alone and
    // that reactivation doesn't move it.
    EXPECT_FLOAT_EQ(go->transform()->position().y, y);
    Steps(1);
    EXPECT_LT(go->transform()->position().y, y) << "falls again";

    // Without its body the collider stays as a static one.
    rb->SetEnabled(false);
    // One step goes by before the height is noted, and the ten that follow must not change it.
    Steps(1);
    float still = go->transform()->position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(go->transform()->position().y, still);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(hit.collider->attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, CollidersOnChildrenMoveWithTheBody) {
    // The car has no collider of its own: its body works with the child's alone.
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 20, 0});
    GameObject* bumper = Box("Bumper", {0, 20, 2}, {2, 0.5f, 0.5f});
    // The bumper keeps its world position when parented, 2 ahead of the car, which is where the
    // ray at z 2 later looks for it.
    bumper->transform()->SetParent(car->transform());
    Rigidbody* rb = Body(car, 100);
    EXPECT_EQ(bumper->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    Steps(25);
    float drop = 20 - car->transform()->position().y;
    EXPECT_GT(drop, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 30, 2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), bumper);
    EXPECT_EQ(hit.rigidbody.Get(), rb);
    EXPECT_EQ(hit.transform.Get(), car->transform()) << "the body's transform, as the usual engine reports";
    // The bumper is 0.5 high, so its top is 0.25 above its centre, which has fallen as far as the
    // car.
    EXPECT_NEAR(hit.point.y, 20 - drop + 0.25f, 0.02f);
}

TEST_F(RigidbodyTest, BadMassIsRefusedWithAMessage) {
    Rigidbody* rb = Body(Sphere("Ball", {0, 0, 0}), 3);
    // Starts after the body has its mass of 3, so the two errors counted are those of the refused
    // calls. A refused value leaves the old mass in place.
    LogCapture log;
    Log::SetEchoToStderr(false);
    rb->SetMass(0);
    rb->SetMass(-1);
    Log::SetEchoToStderr(true);
    EXPECT_FLOAT_EQ(rb->mass(), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
