/*
 * Checks the items and effects of the police car: the oil slick, the EMP device, hit sparks, the
 * boost flame and the siren light. The fixture writes small templates to temporary assets, and the
 * car finds them by the resource names stored in its fields. A test then calls the car's own
 * method and searches the scene, or the car's children, for what was spawned. Collisions are built
 * by hand and passed straight to the handler, so contact points and layers are exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_system.h"
#include "engine/scene/temp_assets.h"
#include "game/support/level_scene.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// A police car turned off the world axes, with the item and spark templates in the resources.
class PoliceCarItemsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The assets have to exist before the templates are written and before the car spawns
        // something from them.
        assets = std::make_unique<TempAssets>();
        // The slick's resource name differs from its object name on purpose: the clone must carry
        // the object's own name, which the criminal cars look for.
        assets->Template("OilSlick", R"({"name": "Oil"})");
        assets->Template("EmpDevice", R"({"name": "EMP"})");
        assets->Template("Sparks", R"({"name": "Sparks"})");
        // The car is off the origin, above the ground and turned by 30 degrees, so mixing up world
        // and local space changes the result.
        police = game_testing::MakePoliceCar({5, 2, 7});
        police->transform()->SetEulerAngles({0, 30, 0});
        police->oil = "OilSlick";
        police->EMP = "EmpDevice";
        police->hitCarEffect = "Sparks";
        police->boostEffect = engine::GameObject::Create("Flame")->AddComponent<engine::ParticleSystem>();
        // Starts with no emission, so the rate seen after a boost can come only from the boost.
        police->boostEffect->emission().rateOverTime = 0;
        Step();
    }
    void TearDown() override {
        // The scene is taken down while the temporary assets still exist; they are released
        // afterwards.
        EngineFixture::TearDown();
        assets.reset();
    }

    // Sends the car one collision with a new object of the given layer, at a relative speed of 20,
    // without a physics step.
    void Hit(const std::string& layer, Vector3 localPoint) {
        auto* other = engine::GameObject::Create("Other");
        other->SetLayer(engine::Layers::NameToLayer(layer));
        engine::Collision c;
        c.collider = other->AddComponent<engine::BoxCollider>();
        c.gameObject = other;
        c.transform = other->transform();
        c.relativeVelocity = {0, 0, 20};
        engine::ContactPoint contact;
        // Contact points are in world space, so the local point is passed through the car's
        // position and heading.
        contact.point = police->transform()->TransformPoint(localPoint);
        c.contacts.push_back(contact);
        police->OnCollisionEnter(c);
    }
    // Counts the car's direct children whose names begin with the template's name; a prefix is
    // used because a spawned copy can carry a suffix, as in "EMP(Clone)".
    int SparkCount() const {
        int n = 0;
        for (engine::Transform* child : police->transform()->Children())
            if (child->name().rfind("Sparks", 0) == 0) ++n;
        return n;
    }

    std::unique_ptr<TempAssets> assets;
    PoliceCar* police = nullptr;
};

TEST_F(PoliceCarItemsTest, TheOilSlickLiesFlatUnderTheCarNamedOil) {
    police->PutOil();
    // The search is for the exact name, so a slick still called "Oil(Clone)" would not be found.
    engine::GameObject* slick = engine::GameObject::Find("Oil");
    ASSERT_NE(slick, nullptr) << "the criminal cars know the slick by this name";
    EXPECT_EQ(slick->transform()->parent(), nullptr) << "stays where it was dropped";
    // The x and z come from the car, but the height is fixed at 0.1, although the car was made at
    // y = 2.
    testing_support::ExpectNear(slick->transform()->position(), {5, 0.1f, 7});
    EXPECT_NEAR(Quaternion::Angle(slick->transform()->rotation(), Quaternion::Euler(90, 0, 0)), 0, 0.1f)
        << "turned flat about x, whatever the car's heading";
}

// The opposite of the oil slick: the device is a child of the car with no offset or turn of its
// own, so it moves along. It keeps the name with the clone suffix.
TEST_F(PoliceCarItemsTest, TheEmpRidesOnTheCarAtItsOrigin) {
    police->PutEMP();
    engine::GameObject* device = engine::GameObject::Find("EMP(Clone)");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->transform()->parent(), police->transform());
    testing_support::ExpectNear(device->transform()->localPosition(), {0, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(device->transform()->localRotation(), Quaternion::Identity()), 0, 0.1f);
}

// Both hits have the same speed; the layer decides whether there are sparks.
TEST_F(PoliceCarItemsTest, SparksFlyFromCarHitsAtTheContactButNotFromObstacles) {
    Hit("Default", {0, 0, 2});
    EXPECT_EQ(SparkCount(), 0) << "a plain obstacle makes no sparks";
    // The first hit makes the car invincible for about a second even though it gave no sparks.
    // Without this wait the second hit would be ignored and the count would stay 0.
    StepSeconds(1.1);  // past the invincibility
    Hit("NPC", {0.5f, 0, 2});
    ASSERT_EQ(SparkCount(), 1);
    engine::Transform* spark = nullptr;
    for (engine::Transform* child : police->transform()->Children())
        if (child->name().rfind("Sparks", 0) == 0) spark = child;
    testing_support::ExpectNear(spark->position(), police->transform()->TransformPoint({0.5f, 0, 2}));
    // The check is on the world rotation: the car is turned by 30 degrees, so a spark spawned with
    // the car's rotation would fail it.
    EXPECT_NEAR(Quaternion::Angle(spark->rotation(), Quaternion::Identity()), 0, 0.1f)
        << "spawned with no rotation, then carried by the car";
}

// Looks just inside and just outside the second: the rate is still 25 at 0.9 s and back to 0 at
// 1.1 s.
TEST_F(PoliceCarItemsTest, BoostLightsTheExhaustForOneSecond) {
    police->Boost();
    EXPECT_FLOAT_EQ(police->boostEffect->emission().rateOverTime, 25);
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(police->boostEffect->emission().rateOverTime, 25);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(police->boostEffect->emission().rateOverTime, 0);
}

TEST_F(PoliceCarItemsTest, TheSirenSwitchesTheLightBar) {
    engine::LogCapture log;  // no audio toolkit in this scene: the sound itself is only reported
    engine::Log::SetEchoToStderr(false);
    // Switched off first, so that PlaySound has to turn it on for the next check to pass.
    police->light->SetActive(false);
    police->PlaySound();
    EXPECT_TRUE(police->light->activeSelf());
    police->StopSound();
    EXPECT_FALSE(police->light->activeSelf());
    engine::Log::SetEchoToStderr(true);
}

// Covers two ways to have no template: a field that names nothing and a name that no resource has.
// Both calls must log an error and return without spawning.
TEST_F(PoliceCarItemsTest, AMissingItemTemplateIsReportedAndNothingAppears) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    police->oil.clear();
    police->EMP = "NoSuchDevice";
    police->PutOil();
    police->PutEMP();
    // The echo is a static switch, so it is put back for the tests that follow.
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "oil"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchDevice"));
    EXPECT_EQ(engine::GameObject::Find("Oil"), nullptr);
    // The device would have become a child of the car, so a count of 0 shows that none was
    // spawned.
    EXPECT_EQ(police->transform()->childCount(), 0);
}

}  // namespace
