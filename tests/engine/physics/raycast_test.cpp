/*
 * Checks the scene queries and the layer collision matrix. RaycastTest lines up a trigger, a wall
 * and a ball along +z, on different layers, so one ray from the origin tells by the name it hits
 * which mask and trigger rules applied. The line, sphere and overlap queries reuse that row, with
 * distances worked out from its half sizes of 0.5. LayerMatrixTest starts from an empty scene and
 * lets a falling sphere show which layer pairs touch. Trigger handling and ignored layers are
 * global Physics settings, not properties of a query or an object.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "physics_scene.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using physics_testing::PhysicsTest;
using testing_support::ExpectNear;

// Along +z from the origin: a trigger at 5, a box on layer 9 at 10, a sphere on layer 8 at 15.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it has to be called by hand, and before the
        // scene is filled.
        PhysicsTest::SetUp();
        zone = Box("Zone", {0, 0, 5});
        zone->GetComponent<Collider>()->SetIsTrigger(true);
        wall = Box("Wall", {0, 0, 10});
        wall->SetLayer(9);
        ball = Sphere("Ball", {0, 0, 15});
        ball->SetLayer(8);
    }
    // Returns the name of the nearest collider within 100 units, or an empty string on a miss, so
    // a table row can expect "nothing" like any other result.
    std::string FirstHit(unsigned int mask, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask, q)) return "";
        return hit.collider->name();
    }
    GameObject *zone = nullptr, *wall = nullptr, *ball = nullptr;
};

TEST_F(RaycastTest, TheNearestHitInTheMaskWinsAndTriggersCountAsAsked) {
    struct Case {
        unsigned int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;
    };
    // The global flag counts only under UseGlobal: the first two rows differ in nothing else, and
    // the next two set it against an explicit Ignore or Collide, which wins. Mask 1u << 8 reaches
    // the ball straight through the wall on layer 9, and layer 3 holds no object.
    const Case cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, "Wall"},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Wall"},
        {Physics::AllLayers, QueryTriggerInteraction::Collide, false, "Zone"},
        {1u << 8, QueryTriggerInteraction::Collide, true, "Ball"},
        {(1u << 8) | (1u << 9), QueryTriggerInteraction::Ignore, true, "Wall"},
        {1u << 3, QueryTriggerInteraction::Collide, true, ""},
    };
    for (const Case& c : cases) {
        // Set anew for each row, as the flag is global and would otherwise carry over from the row
        // before.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        EXPECT_EQ(FirstHit(c.mask, c.triggers), c.expected)
            << "mask " << c.mask << " triggers " << static_cast<int>(c.triggers) << " global " << c.globalHitsTriggers;
    }
}

TEST_F(RaycastTest, AHitTellsPointNormalDistanceAndTransform) {
    RaycastHit hit;
    // The direction has length 2 on purpose. Distance must come out in world units, 10 - 0.5 =
    // 9.5, and not as a multiple of the vector, which would be 4.75.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100, 1u << 9));
    ExpectNear(hit.point, {0, 0, 9.5f}, 1e-3f);
    ExpectNear(hit.normal, {0, 0, -1}, 1e-3f);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_EQ(hit.transform.Get(), wall->transform());
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 9.4f, 1u << 9)) << "too short";
    // The origin is the wall's centre. Its far face at 10.5 is within the reach of 1, yet a
    // collider that holds the starting point isn't reported.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, 1, 1u << 9)) << "starting inside misses";
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Zone");
    EXPECT_EQ(hits[1].collider->name(), "Wall");
    EXPECT_EQ(hits[2].collider->name(), "Ball");
    EXPECT_NEAR(hits[2].distance, 14.5f, 1e-3f);
}

TEST_F(RaycastTest, LinecastStopsAtTheEndPoint) {
    RaycastHit hit;
    // The wall's near face is at 9.5, so a line ending at 9 falls short and one ending at 12
    // crosses it. Triggers are ignored because the zone at 4.5 would otherwise be the first hit.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 9}, hit, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 12}, hit, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Wall");
    // Only layer 9 is asked for, so the ball at 15, which lies between the start and the wall,
    // doesn't stop the line.
    ASSERT_TRUE(Physics::Linecast({0, 0, 20}, {0, 0, 0}, hit, 1u << 9));
    ExpectNear(hit.point, {0, 0, 10.5f}, 1e-3f);  // from the other side
}

TEST_F(RaycastTest, RotatedAndMovedCollidersAreHitWhereTheyAreNow) {
    wall->transform()->SetEulerAngles({0, 30, 0});
    wall->transform()->SetPosition({0, 0, 20});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 9));
    // The turned near face: centre at (-0.25, 0, -0.433), along (0.866, 0, -0.5).
    EXPECT_NEAR(hit.distance, 20 - 0.5774f, 1e-3f);
    // The normal turns with the wall. The ray meets the tilted face 0.5 / cos 30° = 0.5774 in
    // front of the centre, further out than the 0.5 of an unturned wall.
    ExpectNear(hit.normal, Quaternion::Euler(0, 30, 0) * Vector3{0, 0, -1}, 1e-3f);
}

TEST_F(RaycastTest, SphereCastAndOverlapSphereFindShapesNearTheLine) {
    RaycastHit hit;
    // The swept sphere covers x 0.4 to 1.4 and so overlaps the wall's edge at 0.5 by 0.1. Started
    // at x 2 it reaches down only to 1.5 and passes clear.
    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, 1u << 9));
    EXPECT_EQ(hit.collider->name(), "Wall") << "a ray at x 0.9 would pass the wall's edge at 0.5 closely";
    EXPECT_FALSE(Physics::SphereCast({2, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, 1u << 9));
    // The point 12.5 is 2.0 from both the wall's far face (10.5) and the ball's near side (14.5),
    // so radius 2.1 takes in both and 1.9 neither.
    auto near = Physics::OverlapSphere({0, 0, 12.5f}, 2.1f, Physics::AllLayers);
    ASSERT_EQ(near.size(), 2u);
    auto far = Physics::OverlapSphere({0, 0, 12.5f}, 1.9f, Physics::AllLayers);
    EXPECT_TRUE(far.empty());
}

TEST_F(RaycastTest, DisabledCollidersAreNotHit) {
    // No physics step runs between the switch and the query: enabling and disabling must show in
    // queries at once.
    wall->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(FirstHit(Physics::AllLayers, QueryTriggerInteraction::Ignore), "Ball");
    wall->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(FirstHit(Physics::AllLayers, QueryTriggerInteraction::Ignore), "Wall");
}

TEST_F(RaycastTest, CapsulesAndSpheresFollowTheirScale) {
    GameObject* post = GameObject::Create("Post");
    post->transform()->SetPosition({5, 0, 0});
    auto* capsule = post->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit));
    // The height of 4 includes the round ends, so the top is 2 above the centre. Doubling the y
    // scale makes the capsule 8 tall and moves the top to 4.
    EXPECT_NEAR(hit.point.y, 2, 1e-2f);
    post->transform()->SetLocalScale({1, 2, 1});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 4, 1e-2f);
}

// Three bad calls, three errors: a direction of zero length, a negative radius and a layer number
// of 40. They must return normally, since the count is read after the last of them.
TEST_F(RaycastTest, BadQueriesAreReportedAndMiss) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    RaycastHit hit;
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -1, {0, 0, 1}, hit));
    Physics::IgnoreLayerCollision(3, 40);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

using LayerMatrixTest = PhysicsTest;

// The sphere on layer 9 starts above a trigger on layer 10 and a ground left on the default layer
// 0. Two seconds of free fall cover about 19 units, ample to end below y -1 if neither stops it.
TEST_F(LayerMatrixTest, IgnoredLayersNeitherTouchNorTrigger) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* zone = Box("Zone", {0, 2, 0}, {4, 1, 4});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    zone->SetLayer(10);
    physics_testing::ContactLog* zoneLog = Log(zone);
    GameObject* ghost = Sphere("Ghost", {0, 4, 0});
    ghost->SetLayer(9);
    Body(ghost);

    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 0)) << "everything collides by default";
    Physics::IgnoreLayerCollision(9, 0);
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9)) << "the matrix is symmetric";
    Steps(100);
    EXPECT_LT(ghost->transform()->position().y, -1) << "fell through the ground";
    EXPECT_TRUE(zoneLog->events.empty());

    // The third argument defaults to ignoring, and false lifts it again. The pair 9 and 10 stays
    // ignored, but the sphere is put back below that trigger, 0.1 above the ground.
    Physics::IgnoreLayerCollision(9, 0, false);
    ghost->transform()->SetPosition({0, 0.6f, 0});
    Body(Sphere("Other", {3, 0.6f, 0}));  // a plain ball lands as usual
    Steps(50);
    EXPECT_NEAR(ghost->transform()->position().y, 0.5f, 0.05f) << "collides again once allowed";
}

// Reads the settings without changing any of them first. They are static, so values left by an
// earlier test would show up here.
TEST_F(LayerMatrixTest, TheMatrixIsForgottenBetweenSessions) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 0));
    EXPECT_TRUE(Physics::queriesHitTriggers());
    ExpectNear(Physics::gravity(), {0, -9.81f, 0}, 1e-6f);
}

}  // namespace
