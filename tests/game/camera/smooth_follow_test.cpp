/*
 * Drives the chase camera through a small level scene by real time steps and reads back its
 * position, field of view, flash alpha and camera mode. The fixture builds the scene, takes the
 * rig from it and places two objects for the rig to follow or look at. A test picks a follow
 * preset, optionally starts a cut-in or the game-over view, steps for a stated time and then
 * checks what the rig has become. Many checks sit just before or after a moment when the rig
 * changes, so the step lengths are part of what is tested. The last test covers a second, simpler
 * camera that needs no level scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/texture.h"
#include "game/camera/heli_camera.h"
#include "game/support/level_scene.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

class SmoothFollowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s = game_testing::LevelScene::Make(false, false);
        rig = s.camera;
        target = engine::GameObject::Create("Target")->transform();
        other = engine::GameObject::Create("Other")->transform();
        // Well off to the side of the target at the origin, so a camera that looks at this object
        // has visibly turned.
        other->SetPosition({30, 0, 0});
        Step();
    }
    float Fov() const { return rig->ViewCamera()->fieldOfView; }

    game_testing::LevelScene s;
    SmoothFollow* rig = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* other = nullptr;
};

// The preset's distance is copied to the rig, but the trigger radius is not a fixed multiple of
// it: 80 / 20 is 4 while 40 / 8 is 5. Scaling the radius from the distance would break one of the
// two checks.
TEST_F(SmoothFollowTest, PresetsSetDistancesAndTheTriggerRadius) {
    rig->largeFollow.distance = 20;
    rig->smallFollow.distance = 8;
    rig->FollowWithLarge(target);
    EXPECT_FLOAT_EQ(rig->GetComponent<engine::SphereCollider>()->radius(), 80);
    EXPECT_FLOAT_EQ(rig->distance, 20);
    rig->FollowWithSmall(target);
    EXPECT_FLOAT_EQ(rig->GetComponent<engine::SphereCollider>()->radius(), 40);
    EXPECT_FLOAT_EQ(rig->distance, 8);
    EXPECT_EQ(rig->target.Get(), target);
}

// Yawed by 90 degrees the target faces +x, so behind it is -x: 0 - 10 gives x = -10, the height
// gives y = 5 and z stays 100. From there to the target is (10, -5, 0), the direction (1, -0.5, 0)
// checked below.
TEST_F(SmoothFollowTest, FollowsFromBehindAtItsHeight) {
    // Clears the preset first, so that values from the scene cannot add offsets to the expected
    // position.
    rig->smallFollow = {};
    rig->smallFollow.distance = 10;
    rig->smallFollow.height = 5;
    rig->FollowWithSmall(target);
    target->SetPosition({0, 0, 100});
    target->SetEulerAngles({0, 90, 0});
    // The camera is damped and closes in gradually; six seconds bring it within the 0.1 tolerance.
    StepSeconds(6);
    Vector3 p = rig->transform()->position();
    testing_support::ExpectNear(p, {-10, 5, 100}, 0.1f);
    EXPECT_GT(Vector3::Dot(rig->transform()->forward(), Vector3{1, -0.5f, 0}.Normalized()), 0.99f);
}

// A second cut-in replaces the object looked at but does not extend the time. The first one,
// started at 0 s for 2 s, still ends the view at 2 s, although the second, started at 1.05 s,
// would run to 3.05 s by itself.
TEST_F(SmoothFollowTest, ACutInNarrowsTheViewAndReturnsAtItsOwnTime) {
    rig->FollowWithSmall(target);
    rig->FollowOther(other, 2, 10);
    EXPECT_EQ(rig->cameraType, 1);
    StepSeconds(0.55);
    EXPECT_NEAR(Fov(), 35, 0.01f);
    StepSeconds(0.5);  // 1.05 s: a second cut-in
    auto* third = engine::GameObject::Create("Third")->transform();
    rig->FollowOther(third, 2, 10);
    EXPECT_EQ(rig->target2.Get(), third);
    StepSeconds(1);  // 2.05 s: the first cut-in's end
    EXPECT_EQ(rig->cameraType, 0);
    // The view widens again gradually after the mode has changed, so the field of view is checked
    // later than the mode.
    StepSeconds(0.55);
    EXPECT_NEAR(Fov(), 68, 0.01f);
}

TEST_F(SmoothFollowTest, ACutInTurnsTheCameraTowardsTheOtherObject) {
    rig->FollowWithSmall(target);
    rig->FollowOther(other, 2, 10);
    StepSeconds(1);
    Vector3 look = (other->position() - rig->scamera->position()).Normalized();
    // A dot product of 0.99 between unit vectors allows about 8 degrees of error.
    EXPECT_GT(Vector3::Dot(rig->scamera->forward(), look), 0.99f);
}

// The flash rises by 2 a second: 0.5 at 0.25 s and 1 at 0.5 s. The switch to mode 2 happens while
// the screen is still whitening, after 0.25 s and by 0.35 s, and at 1.05 s the flash is gone.
TEST_F(SmoothFollowTest, GameOverFlashesAndOrbits) {
    rig->largeFollow.distance = 15;
    // Starts on another object and the small preset, so that the new target and the large distance
    // of 15 can be seen to come from the game-over view.
    rig->FollowWithSmall(other);
    rig->GameOverFollow(target);
    StepSeconds(0.25);
    EXPECT_NEAR(rig->nowalpha, 0.5f, 0.05f);
    EXPECT_EQ(rig->cameraType, 0);
    StepSeconds(0.1);  // 0.35 s
    EXPECT_EQ(rig->cameraType, 2);
    EXPECT_EQ(rig->target.Get(), target);
    EXPECT_FLOAT_EQ(rig->rotationDamping, 40);
    EXPECT_FLOAT_EQ(rig->distance, 15);
    StepSeconds(0.15);  // 0.5 s: full
    EXPECT_NEAR(rig->nowalpha, 1, 0.05f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(rig->nowalpha, 0);
    float angle = rig->rotateAngle;
    StepSeconds(1);
    // The orbit is measured as a difference over one second, 20 degrees, because the angle has
    // already been growing since the mode changed.
    EXPECT_NEAR(rig->rotateAngle - angle, 20, 0.5f);
}

TEST_F(SmoothFollowTest, TheFlashCoversTheScreenInFrontOfEverything) {
    auto white = std::make_shared<engine::Texture>();
    // The name is how the loop below picks this texture's draw command out of whatever else was
    // drawn in the step.
    white->name = "flash";
    rig->image = white;
    rig->nowalpha = 0.5f;
    Step();
    bool drawn = false;
    for (const auto& c : engine::Gui::Commands())
        if (c.textureName == "flash") {
            drawn = true;
            EXPECT_FLOAT_EQ(c.color.a, 0.5f);
            EXPECT_FLOAT_EQ(c.rect.width, engine::Gui::ScreenWidth());
        }
    EXPECT_TRUE(drawn);
    // The GUI colour is shared state: left at alpha 0.5 it would fade whatever is drawn next.
    EXPECT_EQ(engine::Gui::GetColor(), engine::Color::White()) << "the GUI colour is restored";
}

// The camera wants to be at z = -10 and the wall stands at z = -5, between it and the target at
// the origin. The view point, a child of the rig, must slide about 5 forward, hence the bound of
// 3. Once the wall is a trigger the view point returns to the rig's own position.
TEST_F(SmoothFollowTest, AWallPullsTheViewPointInATriggerDoesNot) {
    rig->smallFollow = {};
    rig->smallFollow.distance = 10;
    rig->smallFollow.height = 0.5f;
    rig->smallFollow.dectCameraView = true;
    rig->smallFollow.dectLayer = engine::LayerMask{1u};  // Default
    auto* pivot = engine::GameObject::Create("TargetCamera");
    // Attached with its local position kept, so the view point starts exactly on the rig.
    pivot->transform()->SetParent(rig->transform(), false);
    rig->targetCamera = pivot->transform();
    rig->FollowWithSmall(target);
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0.5f, -5});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 0.2f});
    StepSeconds(2);
    EXPECT_GT(rig->targetCamera->localPosition().z, 3) << "slid towards the wall";
    wall->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    StepSeconds(1);
    EXPECT_NEAR(rig->targetCamera->localPosition().Magnitude(), 0, 0.01f);
}

TEST_F(SmoothFollowTest, TheStartCoverClearsAfterAShortRealTimeEvenWhenFrozen) {
    // With scale 0 game time stands still, so a cover counted in scaled time would stay up.
    engine::Time::SetTimeScale(0);
    auto* covered = engine::GameObject::Create("CoveredRig")->AddComponent<SmoothFollow>();
    covered->nowalpha = 1;
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(covered->nowalpha, 1);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(covered->nowalpha, 0) << "cleared 0.3 s after start in real time";
    // The time scale is static, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

class HeliCameraFixture : public testing_support::EngineFixture {};

TEST_F(HeliCameraFixture, KeepsLookingAtItsTarget) {
    auto* heli = engine::GameObject::Create("Heli")->AddComponent<HeliCamera>();
    auto* t = engine::GameObject::Create("T")->transform();
    t->SetPosition({10, 0, 10});
    heli->target = t;
    Step();
    // From the origin the target at (10, 0, 10) lies along (1, 0, 1); 0.999 allows under 3 degrees
    // of error.
    EXPECT_GT(Vector3::Dot(heli->transform()->forward(), Vector3{1, 0, 1}.Normalized()), 0.999f);
}

}  // namespace
