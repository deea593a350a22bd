// Props that react to being hit: the hydrant launches once and goes with its water; street props
// wake when touched and are removed only when another body hit them.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "game/props/hydrant_ctrl.h"
#include "game/props/item_body.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Puts a hydrant and street props through collisions and checks when they wake, launch and
// disappear. One test lets a falling body make the real contact; others call OnCollisionEnter with
// a hand-built Collision, which fixes exactly what the prop was hit by. Handles follow the objects
// up to their removal, which is timed against the classes' own kLifeAfterHit.
class ContactPropsTest : public testing_support::EngineFixture {
protected:
    void Steps(int n) { Step(n, 0.02); }
};

TEST_F(ContactPropsTest, AHydrantHitTwiceLaunchesOnceAndGoesWithItsWaterTenSecondsAfterTheFirstHit) {
    GameObject* street = GameObject::Create("Street");
    GameObject* hydrant = GameObject::Create("Hydrant");
    hydrant->transform()->SetParent(street->transform());
    hydrant->transform()->SetPosition({0, 0.5f, 0});
    hydrant->AddComponent<BoxCollider>();
    auto* body = hydrant->AddComponent<Rigidbody>();
    // Kinematic holds the hydrant in place until it is hit; the loop below takes the change to
    // non-kinematic as the moment of the hit.
    body->SetIsKinematic(true);
    GameObject* water = GameObject::Create("Water");
    water->transform()->SetParent(hydrant->transform());
    auto* spray = water->AddComponent<ParticleSystem>();
    // Stopped here, so that a playing spray later on can only come from the hit.
    spray->Stop();
    auto* ctrl = hydrant->AddComponent<HydrantCtrl>();
    ctrl->par = spray;

    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 3, 0});
    car->AddComponent<SphereCollider>();
    car->AddComponent<Rigidbody>();
    Handle<GameObject> hydrantAlive(hydrant), waterAlive(water);

    double hitAt = -1;
    // At most 200 steps of 0.02, or 4 seconds, for the car to fall; hitAt stays at -1 if it never
    // lands on the hydrant.
    for (int i = 0; i < 200 && hitAt < 0; ++i) {
        Steps(1);
        if (!body->isKinematic()) hitAt = Time::time();
    }
    ASSERT_GE(hitAt, 0) << "the falling car never hit the hydrant";
    EXPECT_GT(body->velocity().y, 10) << "launched upward";
    // Once moved to the street, the water is no longer destroyed as the hydrant's child, which is
    // why its removal is checked separately.
    EXPECT_EQ(water->transform()->parent(), street->transform()) << "the water stays where the hydrant stood";
    EXPECT_TRUE(spray->isPlaying());

    // A second hit, once the launch has slowed: nothing changes, the removal is not pushed back.
    Steps(10);
    Vector3 before = body->velocity();
    ctrl->OnCollisionEnter(Collision{});
    // No step lies between the two readings, so a difference could only come from the second call.
    EXPECT_FLOAT_EQ(body->velocity().y, before.y);

    // Waits until 0.1 seconds before the removal is due, counted from the first hit. The second
    // hit came about 0.2 seconds later, so if it restarted the clock the hydrant would outlive the
    // next wait of 0.2.
    StepSeconds(HydrantCtrl::kLifeAfterHit - (Time::time() - hitAt) - 0.1, 0.02);
    EXPECT_TRUE(hydrantAlive);
    EXPECT_TRUE(waterAlive);
    StepSeconds(0.2, 0.02);
    EXPECT_FALSE(hydrantAlive);
    EXPECT_FALSE(waterAlive);
}

TEST_F(ContactPropsTest, AHydrantWithoutWaterStillLaunchesAndOneWithoutABodyIsReported) {
    GameObject* hydrant = GameObject::Create("Hydrant");
    auto* body = hydrant->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* ctrl = hydrant->AddComponent<HydrantCtrl>();
    ctrl->OnCollisionEnter(Collision{});
    EXPECT_FALSE(body->isKinematic());

    LogCapture log;
    // The error is expected here, so it is kept off stderr while the capture still records it.
    Log::SetEchoToStderr(false);
    GameObject::Create("Bare")->AddComponent<HydrantCtrl>()->OnCollisionEnter(Collision{});
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no rigid body"));
}

struct ItemBodyCase {
    const char* what;
    bool otherHasBody;
    bool removed;
};
// Found by gtest when it prints the parameter, so a failure shows the case's words.
void PrintTo(const ItemBodyCase& c, std::ostream* os) { *os << c.what; }

class ItemBodyTest : public ContactPropsTest, public testing::WithParamInterface<ItemBodyCase> {};

TEST_P(ItemBodyTest, ATouchWakesThePropAndOnlyABodyRemovesIt) {
    const ItemBodyCase& c = GetParam();
    GameObject* prop = GameObject::Create("Cone");
    prop->AddComponent<BoxCollider>();
    auto* body = prop->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* item = prop->AddComponent<ItemBody>();
    Handle<GameObject> alive(prop);
    Steps(1);

    // It has no collider, so the prop is hit only by the calls made here.
    GameObject* other = GameObject::Create("Other");
    Collision hit;
    hit.gameObject = other;
    if (c.otherHasBody) hit.rigidbody = other->AddComponent<Rigidbody>();
    item->OnCollisionEnter(hit);
    EXPECT_FALSE(body->isKinematic()) << c.what;
    EXPECT_EQ(item->ishit, c.removed) << c.what;

    // Further hits do not delay the removal.
    StepSeconds(5, 0.02);
    // Needs kLifeAfterHit to be longer than 5, as the prop must still exist for this call. The
    // wait below ends 0.2 seconds past the first hit's deadline, so a clock restarted here would
    // leave the prop alive.
    item->OnCollisionEnter(hit);
    StepSeconds(ItemBody::kLifeAfterHit - 5 + 0.2, 0.02);
    EXPECT_EQ(!alive, c.removed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Touches, ItemBodyTest,
                         testing::Values(ItemBodyCase{"a car", true, true}, ItemBodyCase{"a wall", false, false}));

TEST_F(ContactPropsTest, AStreetPropSleepsUntilTouched) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    GameObject* prop = GameObject::Create("Bin");
    prop->transform()->SetPosition({0, 2, 0});
    prop->AddComponent<BoxCollider>();
    auto* body = prop->AddComponent<Rigidbody>();
    prop->AddComponent<ItemBody>();
    // 0.4 seconds, long enough for a body that is awake to drop clearly below 2.
    Steps(20);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(prop->transform()->position().y, 2, 1e-4f) << "asleep in the air, as placed";
}

}  // namespace
