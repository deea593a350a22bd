/*
 * Checks how the police car loses hit points, reports them, rights itself and boosts. The fixture
 * makes a car with 100 hit points and lets it start, so a loss in points is also the loss in
 * percent. Collisions are built by hand and given to the car's handler; what counts is the other
 * object's layer and name, the relative speed and where on the car the contact lies. Damage is
 * taken only while damageFlag is set, so tests about damage set it themselves.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/car_hp_ctrl.h"
#include "game/hud/change_color.h"
#include "game/support/level_scene.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

class PoliceCarTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        police = game_testing::MakePoliceCar();
        // Has to be set before the first step, because the start copies it into the maximum that
        // later fractions divide by.
        police->HP = 100;
        Step();  // Start: MaxHP = HP
    }

    // A hit from an object of 'layer' at 'speed', touching at 'localPoint' of the police car.
    engine::Collision HitBy(const std::string& layer, float speed, Vector3 localPoint, const char* name = "Other") {
        // The collision is returned and not delivered, so a test can first add components to the
        // other object.
        auto* other = engine::GameObject::Create(name);
        other->SetLayer(engine::Layers::NameToLayer(layer));
        engine::Collision c;
        c.collider = other->AddComponent<engine::BoxCollider>();
        c.gameObject = other;
        c.transform = other->transform();
        c.relativeVelocity = {0, 0, speed};
        engine::ContactPoint contact;
        // The sign of the local z decides between nose and tail; the handler gets the point in
        // world space.
        contact.point = police->transform()->TransformPoint(localPoint);
        c.contacts.push_back(contact);
        return c;
    }
    // The default contact is at the nose, z = 2, which costs less than a hit from behind.
    void Hit(const std::string& layer, float speed, Vector3 localPoint = {0, 0, 2}) {
        police->OnCollisionEnter(HitBy(layer, speed, localPoint));
    }

    PoliceCar* police = nullptr;
};

// One row: who hits, how fast, where on the car, and the points lost out of 100.
struct DamageCase {
    const char* layer;
    float speed;
    Vector3 contact;
    float hpLost;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.layer << " at " << c.speed; }

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class PoliceCarDamage : public PoliceCarTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(PoliceCarDamage, FollowsTheTable) {
    const DamageCase& c = GetParam();
    // Off by default; without it each row would lose nothing.
    police->damageFlag = true;
    Hit(c.layer, c.speed, c.contact);
    EXPECT_NEAR(police->HP, 100 - c.hpLost, 1e-3f) << c.layer << " at " << c.speed;
}

// The loss is speed times a factor. A criminal or NPC costs 0.3 at the nose and 0.7 at the tail:
// 20 x 0.3 = 6 and 20 x 0.7 = 14. The EyeCamLayer row fits 0.5 and the Default rows 0.1. Speed 5
// still counts, 5 x 0.1 = 0.5, while 4.9 costs nothing at all. The row at (1, 0, -0.5) shows that
// z alone picks the side.
INSTANTIATE_TEST_SUITE_P(
    Table, PoliceCarDamage,
    testing::Values(DamageCase{"Criminal", 20, {0, 0, 2}, 6}, DamageCase{"Criminal", 20, {0, 0, -2}, 14},
                    DamageCase{"NPC", 20, {0, 0, 1}, 6}, DamageCase{"NPC", 20, {1, 0, -0.5f}, 14},
                    DamageCase{"EyeCamLayer", 20, {0, 0, 2}, 10}, DamageCase{"Default", 20, {0, 0, 2}, 2},
                    DamageCase{"Police", 20, {0, 0, 2}, 0}, DamageCase{"Default", 5, {0, 0, 2}, 0.5f},
                    DamageCase{"Default", 4.9f, {0, 0, 2}, 0}));

// At speed 30 another object on the Default layer would cost 3 points. A road piece is told by its
// name and must not start the invincibility either, or it would shield the car from a real hit
// just after.
TEST_F(PoliceCarTest, RoadPiecesAreIgnored) {
    police->damageFlag = true;
    police->OnCollisionEnter(HitBy("Default", 30, {0, 0, 2}, "city/scp_road_part_012"));
    EXPECT_FLOAT_EQ(police->HP, 100);
    EXPECT_FALSE(police->isInvincible);
}

// The hits fall at 0 s, 0.5 s and 1.1 s. The middle one costs nothing and does not prolong the
// invincibility, so the last one counts again: 100, 94, 94, 88.
TEST_F(PoliceCarTest, ASecondHitWithinTheInvincibilityIsIgnored) {
    police->damageFlag = true;
    Hit("Criminal", 20);
    EXPECT_TRUE(police->isInvincible);
    StepSeconds(0.5);
    Hit("Criminal", 20);
    EXPECT_FLOAT_EQ(police->HP, 94);
    StepSeconds(0.6);
    EXPECT_FALSE(police->isInvincible);
    Hit("Criminal", 20);
    EXPECT_FLOAT_EQ(police->HP, 88);
}

// The flag guards only the loss of points; the hit effect and the hit point bar still react, and
// the bar shows a full 1.
TEST_F(PoliceCarTest, OutsidePlayAHitShowsButCostsNothing) {
    ASSERT_FALSE(police->damageFlag);
    Hit("NPC", 20);
    EXPECT_FLOAT_EQ(police->HP, 100);
    EXPECT_EQ(police->effect->hitEffects, 1);
    EXPECT_TRUE(police->hpbar->isShow);
    EXPECT_FLOAT_EQ(police->hpbar->shownHp, 1);
}

// A tail hit at 20 costs 14 of 100. The effect gets the lost fraction, 0.14, and the bar the
// remaining one, 0.86.
TEST_F(PoliceCarTest, AHitShowsTheLostFractionAndTheBar) {
    police->damageFlag = true;
    Hit("Criminal", 20, {0, 0, -1});
    EXPECT_NEAR(police->effect->hurt, 0.14f, 1e-4f);
    EXPECT_NEAR(police->hpbar->shownHp, 0.86f, 1e-4f);
}

TEST_F(PoliceCarTest, RammingACriminalTellsIt) {
    police->damageFlag = true;
    auto hit = HitBy("Criminal", 20, {0, 0, 2});
    // Added before the collision is delivered, because the handler looks for it on the object that
    // was hit.
    auto* criminal = hit.gameObject->AddComponent<CriminalCar>();
    police->OnCollisionEnter(hit);
    EXPECT_FLOAT_EQ(criminal->HP, 94);  // nose first at 20: 20 x 0.3
}

// GetHurt returns the lost fraction and also writes the clamped value back: -30 becomes 0 with a
// loss of 1, and 130 becomes the maximum of 100 with a loss of 0.
TEST_F(PoliceCarTest, GetHurtClampsAndStores) {
    police->HP = -30;
    EXPECT_FLOAT_EQ(police->GetHurt(), 1);
    EXPECT_FLOAT_EQ(police->HP, 0);
    police->HP = 130;
    EXPECT_FLOAT_EQ(police->GetHurt(), 0);
    EXPECT_FLOAT_EQ(police->HP, 100);
}

// With a maximum of 0 the plain division would be 0 / 0, which is not a number and would reach the
// bar and the effect. The car must count as fully hurt instead, also through the collision path.
TEST_F(PoliceCarTest, ACarWithoutMaximumHpDividesByNothing) {
    police->MaxHP = 0;
    police->HP = 0;
    EXPECT_FLOAT_EQ(police->GetHurt(), 1);
    EXPECT_FLOAT_EQ(police->HpFraction(), 0);
    police->damageFlag = true;
    Hit("Criminal", 20);
    EXPECT_FLOAT_EQ(police->hpbar->shownHp, 0);
    EXPECT_FLOAT_EQ(police->effect->hurt, 1);
}

TEST_F(PoliceCarTest, ATemplateWithoutHpIsReported) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // Placed 10 away from the fixture's car so that the two bodies do not touch.
    auto* broken = game_testing::MakePoliceCar({10, 0, 0});
    // Set before the step, since the start is where the missing value is noticed.
    broken->HP = 0;
    Step();
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no hit points"));
}

// The roll is 180 and the heading 30. At 4.9 s the car still lies on its roof and at 5.2 s it
// stands upright; only the roll may be undone.
TEST_F(PoliceCarTest, LyingOnItsRoofForFiveSecondsTurnsItUpright) {
    police->transform()->SetEulerAngles({0, 30, 180});
    // Kinematic, so gravity and contacts cannot move the car and the timer alone decides.
    police->rigid()->SetIsKinematic(true);
    StepSeconds(4.9);
    EXPECT_GT(police->currentUpAngle, 170);
    StepSeconds(0.3);
    EXPECT_NEAR(Vector3::Angle(police->transform()->up(), Vector3::Up()), 0, 0.1f);
    EXPECT_NEAR(police->transform()->eulerAngles().y, 30, 0.5f) << "keeps its heading";
    EXPECT_EQ(police->effect->flashTimes, 8) << "the body blinks";
}

// The car spends 3 + 4.5 = 7.5 s on its roof in all, more than the limit of five. It stays there
// only because standing upright in between set the count to 0.
TEST_F(PoliceCarTest, RightingItselfEarlierResetsTheCount) {
    police->rigid()->SetIsKinematic(true);
    police->transform()->SetEulerAngles({0, 0, 180});
    StepSeconds(3);
    police->transform()->SetEulerAngles({0, 0, 0});
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(police->resetCarTime, 0);
    police->transform()->SetEulerAngles({0, 0, 180});
    StepSeconds(4.5);
    EXPECT_GT(police->currentUpAngle, 170) << "the count started again";
}

// The existing speed is turned into the heading and 20 is added: 10 sideways becomes 10 + 20 = 30
// along +x, with nothing left on z. After a second the speed is limited to 25.
TEST_F(PoliceCarTest, BoostAddsTwentyAlongTheHeadingThenCapsTheSpeed) {
    police->transform()->SetEulerAngles({0, 90, 0});
    police->rigid()->SetVelocity({0, 0, 10});  // moving sideways at 10
    Step();
    police->Boost();
    testing_support::ExpectNear(police->rigid()->velocity(), {30, 0, 0}, 0.05f);
    StepSeconds(1.05);
    EXPECT_NEAR(police->rigid()->velocity().Magnitude(), 25, 0.05f);
}

}  // namespace
