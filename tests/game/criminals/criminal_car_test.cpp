/*
 * Puts a criminal car in a small level scene and checks what rams, crashes, EMPs, oil and death do
 * to its hit points, body, driver, camera and win state. Collisions are built by hand and passed
 * straight to the car's handlers, so each test chooses the speed and contact point itself. The
 * fixture's step runs the car's start before the test body, and later steps let the timers run
 * out. The start leaves the car invincible, so tests that expect a crash to cost hit points first
 * advance 2.1 seconds, while rams and EMPs count at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/time_manager_ctrl.h"
#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_system.h"
#include "game/criminals/criminal_world.h"
#include "game/hud/mini_map.h"
#include "game/support/level_scene.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using criminal_testing::MakeCriminal;
using engine::Vector3;

class CriminalCarTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because everything after it creates engine objects.
        EngineFixture::SetUp();
        scene = game_testing::LevelScene::Make();
        // The mini map needs its marker template and parent before the step below, since the car's
        // start puts a marker on it.
        scene.ui->minimap->othersptite = engine::GameObject::Create("MarkerTemplate");
        scene.ui->minimap->map = engine::GameObject::Create("Map")->transform();
        criminal = MakeCriminal("Criminal", {50, 0, 0});
        Step();  // Start: MaxHP = HP, marker, launch
    }

    // The police car's view of a ram: 'speed' head-on along z, touching the criminal at 'localPoint'.
    engine::Collision Ram(CriminalCar* target, float speed, Vector3 localPoint) const {
        // The contact is given in the criminal's own frame and turned into a world point, so a
        // test can name the struck side without regard to where the car stands.
        engine::Collision c;
        c.gameObject = target->gameObject();
        c.transform = target->transform();
        c.relativeVelocity = {0, 0, -speed};  // the criminal's velocity minus the police car's
        engine::ContactPoint contact;
        contact.point = target->transform()->TransformPoint(localPoint);
        c.contacts.push_back(contact);
        return c;
    }
    void RamNoseFirst(CriminalCar* target, float speed) { target->HitWithPoliceCar(Ram(target, speed, {0, 0, 2})); }

    // The criminal's own collision with an object of 'layer'.
    void OwnHit(const std::string& layer, float speed, const char* name = "Obstacle", bool withContact = true) {
        auto* other = engine::GameObject::Create(name);
        other->SetLayer(engine::Layers::NameToLayer(layer));
        engine::Collision c;
        c.collider = other->AddComponent<engine::BoxCollider>();
        c.gameObject = other;
        c.transform = other->transform();
        c.relativeVelocity = {speed, 0, 0};
        // Leaving the contact list empty exercises the path where a crash reports no point at all.
        if (withContact) {
            engine::ContactPoint contact;
            contact.point = criminal->transform()->TransformPoint({1, 0, 0});
            c.contacts.push_back(contact);
        }
        criminal->OnCollisionEnter(c);
    }

    // One hit point is less than the 6 that a nose ram at 20 costs, so the car ends at -5 and
    // dies. Writing HP directly leaves MaxHP as it was, unlike ReSetHp. The return type must stay
    // void, because ASSERT_TRUE returns without a value.
    void Kill(CriminalCar* target) {
        target->HP = 1;
        RamNoseFirst(target, 20);
        ASSERT_TRUE(target->isdead);
    }

    game_testing::LevelScene scene;
    CriminalCar* criminal = nullptr;
};

TEST_F(CriminalCarTest, StartTakesItsHpAsMaximumListsItAndLaunchesItInvincible) {
    EXPECT_FLOAT_EQ(criminal->MaxHP, 100);
    ASSERT_EQ(scene.ui->minimap->otherPlayers.size(), 1u);
    EXPECT_EQ(scene.ui->minimap->otherPlayers[0].target.Get(), criminal->transform());
    auto* body = criminal->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 10);
    EXPECT_NEAR(body->velocity().z, 30, 1e-3f);

    EXPECT_TRUE(criminal->isInvincible);
    // At a tenth of a hit point per unit of speed this crash would cost 5, but the invincibility
    // from the start absorbs it.
    OwnHit("Default", 50);
    EXPECT_FLOAT_EQ(criminal->HP, 100);
    StepSeconds(2.1);
    EXPECT_FALSE(criminal->isInvincible);
}

struct RamCase {
    const char* side;
    Vector3 contact;  // in the criminal's frame
    float hpLost;     // at 20 units per second
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RamCase. Failures then show the side's name instead of raw bytes.
void PrintTo(const RamCase& c, std::ostream* out) { *out << c.side; }

class CriminalCarRam : public CriminalCarTest, public testing::WithParamInterface<RamCase> {};

TEST_P(CriminalCarRam, CostsByTheSideItLands) {
    // The invincibility from the start is still running here, and the ram costs hit points all the
    // same: it holds off the car's own crashes, not the police.
    criminal->HitWithPoliceCar(Ram(criminal, 20, GetParam().contact));
    EXPECT_NEAR(criminal->HP, 100 - GetParam().hpLost, 1e-3f) << GetParam().side;
    EXPECT_FALSE(criminal->isdead);
    EXPECT_TRUE(criminal->isInvincible);
}

// The corner row marks the border between the two prices: a z of 0.1 is enough for the nose price
// of 6 although x is 0.9, while the side row with z at 0 pays 14.
INSTANTIATE_TEST_SUITE_P(Sides, CriminalCarRam,
                         testing::Values(RamCase{"nose", {0, 0, 2}, 6}, RamCase{"side", {1, 0, 0}, 14},
                                         RamCase{"rear", {0, 0, -2}, 14}, RamCase{"nose corner", {0.9f, 0, 0.1f}, 6}));

// With no point to judge by, the ram takes the dearer side price: 100 - 14 = 86.
TEST_F(CriminalCarTest, ARamWithoutContactPointsCountsAsSideOn) {
    engine::Collision c = Ram(criminal, 20, {0, 0, 2});
    c.contacts.clear();
    criminal->HitWithPoliceCar(c);
    EXPECT_NEAR(criminal->HP, 86, 1e-3f);
}

TEST_F(CriminalCarTest, HpExactlyZeroLivesOnAndTheNextRamKillsAndThrowsTheWreck) {
    // Six hit points are exactly the price of one nose ram at 20, which brings the car to 0. Death
    // needs a value below zero.
    criminal->ReSetHp(6);
    RamNoseFirst(criminal, 20);
    EXPECT_NEAR(criminal->HP, 0, 1e-5f);
    EXPECT_FALSE(criminal->isdead);
    StepSeconds(1.1);  // the police car's own invincibility would space the rams

    engine::Collision c = Ram(criminal, 20, {0, 0, 2});
    c.relativeVelocity = {-3, 2, -4};  // police coming in from +x/+z
    criminal->HitWithPoliceCar(c);
    EXPECT_TRUE(criminal->isdead);
    auto* body = criminal->GetComponent<engine::Rigidbody>();
    // The wreck is thrown against the relative velocity at 20 units per second, with the upward
    // part replaced by a fixed 10. The length of (-3, 2, -4) is the root of 29, about 5.39, so x
    // is 60 / 5.39 = 11.1 and z is 80 / 5.39 = 14.9.
    testing_support::ExpectNear(body->velocity(), Vector3(-20 * -3 / std::sqrt(29.0f), 10, -20 * -4 / std::sqrt(29.0f)), 1e-3f);
    EXPECT_EQ(scene.camera->target2.Get(), criminal->transform());
    EXPECT_EQ(scene.camera->cameraType, 1);
}

TEST_F(CriminalCarTest, TheWreckStopsDrivingKeepsItsLowCentreAndSmokes) {
    auto* smoke = engine::GameObject::Create("Smoke")->AddComponent<engine::ParticleSystem>();
    smoke->Stop();
    criminal->smoke = smoke;
    auto* driver = criminal->GetComponent<CriminalAIDriver>();
    auto* controller = criminal->GetComponent<engine::VehicleController>();
    auto* body = criminal->GetComponent<engine::Rigidbody>();
    // The uneven scale shows that the marker's offset is scaled with the car: (0, -0.8, 0.2)
    // becomes (0, -1.6, 0.2). It has to be set before the kill.
    criminal->transform()->SetLocalScale({1, 2, 1});
    Kill(criminal);

    EXPECT_FALSE(driver->enabled());
    EXPECT_FLOAT_EQ(driver->inputTorque(), 0);
    EXPECT_FALSE(criminal->circleEffect->activeSelf());
    EXPECT_TRUE(scene.ui->minimap->otherPlayers.empty());
    StepSeconds(1);
    // The controller no longer pulls the centre back to its own marker.
    testing_support::ExpectNear(body->centerOfMass(), Vector3::Scale(criminal_testing::kDownCom, {1, 2, 1}), 1e-4f);
    EXPECT_FALSE(controller->automaticCenterOfMass());
    // Smoke is delayed: it is still off one second after death and on by 2.2 seconds.
    EXPECT_FALSE(smoke->isPlaying());
    StepSeconds(1.2);
    EXPECT_TRUE(smoke->isPlaying());

    // A wreck takes no further damage, so its hit points stay at the value the killing ram left.
    float hp = criminal->HP;
    RamNoseFirst(criminal, 20);
    EXPECT_FLOAT_EQ(criminal->HP, hp);
}

// One row of crash prices. The flag hitByNpc is copied to the car's ishitbynpc before the crash,
// and hpLost is what a car at 100 loses.
struct OwnHitCase {
    const char* layer;
    float speed;
    bool hitByNpc;
    float hpLost;
};

void PrintTo(const OwnHitCase& c, std::ostream* out) { *out << c.layer << " at " << c.speed; }

class CriminalCarOwnHit : public CriminalCarTest, public testing::WithParamInterface<OwnHitCase> {};

TEST_P(CriminalCarOwnHit, FollowsTheTable) {
    const OwnHitCase& c = GetParam();
    StepSeconds(2.1);  // past the start's invincibility
    criminal->ishitbynpc = c.hitByNpc;
    OwnHit(c.layer, c.speed);
    EXPECT_NEAR(criminal->HP, 100 - c.hpLost, 1e-3f);
    // Only a crash that costs something starts the invincibility. The one from the start has
    // already run out, so a true value here must come from this crash.
    EXPECT_EQ(criminal->isInvincible, c.hpLost > 0);
}

// Default obstacles cost a tenth of the speed and count from 5 upwards: 5 costs 0.5, 4.9 costs
// nothing. NPC hits cost a fifth, 20 giving 4, but only with the flag set. The Police and Criminal
// layers cost nothing here.
INSTANTIATE_TEST_SUITE_P(
    Table, CriminalCarOwnHit,
    testing::Values(OwnHitCase{"NPC", 20, true, 4}, OwnHitCase{"NPC", 20, false, 0}, OwnHitCase{"Default", 20, true, 2},
                    OwnHitCase{"EyeCamLayer", 20, false, 4}, OwnHitCase{"Police", 20, true, 0},
                    OwnHitCase{"Criminal", 20, true, 0}, OwnHitCase{"Default", 5, false, 0.5f},
                    OwnHitCase{"Default", 4.9f, false, 0}));

TEST_F(CriminalCarTest, RoadPiecesAndHitsWithinTheInvincibilityCostNothing) {
    StepSeconds(2.1);
    // The road piece comes first on purpose: the next crash follows without a pause and still
    // costs 3, so the free hit did not start an invincibility either.
    OwnHit("Default", 30, "city/scp_road_part_007");
    EXPECT_FLOAT_EQ(criminal->HP, 100);
    OwnHit("Default", 30);
    EXPECT_FLOAT_EQ(criminal->HP, 97);
    StepSeconds(0.5);
    OwnHit("Default", 30);
    EXPECT_FLOAT_EQ(criminal->HP, 97);
    // Together with the half second above this makes 1.1 seconds since the paid crash, enough for
    // its invincibility to end. The last crash has no contact point and still costs 3.
    StepSeconds(0.6);
    OwnHit("Default", 30, "Wall", /*withContact=*/false);
    EXPECT_FLOAT_EQ(criminal->HP, 94);
}

TEST_F(CriminalCarTest, WallsWearItBelowZeroButOnlyThePoliceFinishIt) {
    StepSeconds(2.1);
    criminal->HP = 5;
    // The crash costs 10 and takes the car from 5 to -5, yet it keeps driving. Death is decided in
    // the police's own attacks, so the EMP below finishes it.
    OwnHit("Default", 100);
    EXPECT_FLOAT_EQ(criminal->HP, -5);
    StepSeconds(1.1);
    EXPECT_FALSE(criminal->isdead);
    EXPECT_TRUE(criminal->GetComponent<CriminalAIDriver>()->enabled());
    criminal->EMP();
    EXPECT_TRUE(criminal->isdead);
}

// An EMP costs a fifth of MaxHP, here 20, and no invincibility spaces the blows. The fifth leaves
// exactly 0, which is still alive, and the sixth goes below. Slow motion starts with that death,
// not with the EMPs before it.
TEST_F(CriminalCarTest, FiveEmpsLeaveAFullCarAtZeroAndTheSixthKillsIt) {
    auto* driver = criminal->GetComponent<CriminalAIDriver>();
    for (int i = 1; i <= 5; ++i) {
        criminal->EMP();
        EXPECT_NEAR(criminal->HP, 100 - 20 * i, 1e-3f) << "EMP " << i;
        EXPECT_FALSE(driver->isUseAI);
        EXPECT_FALSE(criminal->isdead);
    }
    EXPECT_FALSE(scene.level->timeManager->isSlowMotion);
    criminal->EMP();
    EXPECT_TRUE(criminal->isdead);
    EXPECT_TRUE(scene.level->timeManager->isSlowMotion);
}

TEST_F(CriminalCarTest, AnEmpTossesTheCarAndTheDriverTakesOverFiveSecondsLater) {
    engine::Random::InitState(7);
    auto* driver = criminal->GetComponent<CriminalAIDriver>();
    auto* controller = criminal->GetComponent<engine::VehicleController>();
    auto* body = criminal->GetComponent<engine::Rigidbody>();
    criminal->EMP();
    EXPECT_FLOAT_EQ(driver->inputSteer(), 0);
    EXPECT_FLOAT_EQ(driver->inputTorque(), 0);
    // The toss gives an upward speed of 8 and keeps the launch speed of 30 along z.
    EXPECT_NEAR(body->velocity().y, 8, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 30, 1e-3f);
    EXPECT_FALSE(controller->automaticCenterOfMass());
    // During the skid the centre of mass sits at the body's origin with the automatic one switched
    // off; both the driver and the automatic centre are back after five seconds.
    testing_support::ExpectNear(body->centerOfMass(), Vector3(), 1e-6f);
    StepSeconds(4.9);
    EXPECT_FALSE(driver->isUseAI);
    StepSeconds(0.2);
    EXPECT_TRUE(driver->isUseAI);
    EXPECT_TRUE(controller->automaticCenterOfMass());
}

TEST_F(CriminalCarTest, TheSecondOfTwoDeathsWinsFiveSecondsLater) {
    CriminalCar* second = MakeCriminal("Criminal2", {-50, 0, 0});
    Step();
    ASSERT_EQ(scene.ui->minimap->otherPlayers.size(), 2u);

    Kill(criminal);
    EXPECT_EQ(scene.ui->minimap->otherPlayers.size(), 1u);
    EXPECT_FALSE(scene.level->iswin);
    // Six seconds outlast the five-second win delay, so a win wrongly queued by the first death
    // would show here.
    StepSeconds(6);
    EXPECT_FALSE(scene.level->hasWin);

    Kill(second);
    // The flag iswin is set at the moment of the last death, while hasWin follows only after the
    // delay.
    EXPECT_TRUE(scene.level->iswin);
    StepSeconds(4.9);
    EXPECT_FALSE(scene.level->hasWin);
    StepSeconds(0.2);
    EXPECT_TRUE(scene.level->hasWin);
    EXPECT_EQ(scene.camera->savetarget.Get(), second->transform());
}

TEST_F(CriminalCarTest, AnEmpOnAWreckRepeatsNothingOfTheDeath) {
    // MaxHP is still 100, so the EMP costs 20 and takes the car from 10 to -10.
    criminal->HP = 10;
    criminal->EMP();
    ASSERT_TRUE(criminal->isdead);
    StepSeconds(12);  // slow motion over, the win panel open
    ASSERT_TRUE(scene.level->hasWin);
    ASSERT_FALSE(scene.level->timeManager->isSlowMotion);
    // The killing EMP's own skid ended meanwhile: the wreck kept its low centre of mass.
    testing_support::ExpectNear(criminal->GetComponent<engine::Rigidbody>()->centerOfMass(), criminal_testing::kDownCom, 1e-4f);

    float hp = criminal->HP;
    criminal->EMP();
    EXPECT_FLOAT_EQ(criminal->HP, hp);
    // Death queues delayed calls. A second EMP must not queue them again, or the ending would run
    // twice.
    EXPECT_FALSE(criminal->IsInvoking("GameOver"));
    EXPECT_FALSE(scene.camera->IsInvoking("ChangeToGameOver"));
    EXPECT_FALSE(scene.level->timeManager->isSlowMotion);
    EXPECT_FALSE(criminal->CheckCriminalDeath());
}

TEST_F(CriminalCarTest, OilNearThePoliceCutsTheCameraToTheSkid) {
    engine::Random::InitState(3);
    struct Case {
        Vector3 at;
        bool cut;
    };
    for (Case c : {Case{{0, 0, 20}, true}, Case{{0, 0, 60}, false}}) {
        CriminalCar* car = MakeCriminal("Skidder", c.at);
        Step();
        // Both cases start from the same camera state, so a target set by the first skid cannot
        // carry over into the second.
        scene.camera->cameraType = 0;
        scene.camera->target2 = nullptr;
        auto* body = car->GetComponent<engine::Rigidbody>();
        float speed = body->velocity().Magnitude();
        auto* slick = engine::GameObject::Create("Oil");
        auto* trigger = slick->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        car->OnTriggerEnter(trigger);

        EXPECT_EQ(scene.camera->target2.Get() == car->transform(), c.cut) << c.at.z;
        auto* driver = car->GetComponent<CriminalAIDriver>();
        EXPECT_FALSE(driver->isUseAI);
        // The side is random, so only the size of the steering is checked.
        EXPECT_FLOAT_EQ(std::fabs(driver->inputSteer()), 1);
        EXPECT_FLOAT_EQ(driver->inputTorque(), 0);
        // The oil adds 10 units per second along the direction of travel, so the full amount shows
        // up in the speed.
        EXPECT_NEAR(body->velocity().Magnitude(), speed + 10, 1e-3f);
        engine::Destroy(car->gameObject());
        Step();
    }
}

TEST_F(CriminalCarTest, AWreckSlidesInTheOilOnItsLowCentre) {
    Kill(criminal);
    auto* body = criminal->GetComponent<engine::Rigidbody>();
    auto* controller = criminal->GetComponent<engine::VehicleController>();
    body->SetVelocity(criminal->transform()->forward() * 4);
    auto* trigger = engine::GameObject::Create("Oil")->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    criminal->OnTriggerEnter(trigger);

    // The oil still pushes a wreck, from 4 to 14, but leaves its centre of mass low instead of
    // moving it to the origin as a living car's skid does.
    EXPECT_NEAR(body->velocity().Magnitude(), 14, 1e-3f);
    testing_support::ExpectNear(body->centerOfMass(), criminal_testing::kDownCom, 1e-4f);
    StepSeconds(5.2);  // the skid is over: the wreck's centre stays low and the driver stays off
    testing_support::ExpectNear(body->centerOfMass(), criminal_testing::kDownCom, 1e-4f);
    EXPECT_FALSE(controller->automaticCenterOfMass());
    EXPECT_FALSE(criminal->GetComponent<CriminalAIDriver>()->enabled());
}

TEST_F(CriminalCarTest, OtherTriggersAreNoOil) {
    auto* puddle = engine::GameObject::Create("Oil puddle")->AddComponent<engine::BoxCollider>();
    criminal->OnTriggerEnter(puddle);
    // A skid would clear isUseAI, so the flag staying true shows that an object whose name merely
    // begins with Oil started none.
    EXPECT_TRUE(criminal->GetComponent<CriminalAIDriver>()->isUseAI);
}

TEST_F(CriminalCarTest, TheOilSkidSteersLeftOrRightFourTimesInTen) {
    engine::Random::InitState(11);
    int right = 0;
    const int trials = 1000;
    for (int i = 0; i < trials; ++i) {
        criminal->InOil();
        if (criminal->GetComponent<CriminalAIDriver>()->inputSteer() > 0) ++right;
    }
    // With 1000 trials at 0.4 the standard deviation of the share is about 0.015, so the tolerance
    // of 0.05 is over three of them. The fixed seed makes the result repeatable.
    EXPECT_NEAR(right / static_cast<double>(trials), 0.4, 0.05);
}

TEST_F(CriminalCarTest, NoMaximumHpGivesNoNaN) {
    // The capture must exist before the car is made, or the error logged on the way up would be
    // missed. Echo is off meanwhile to keep the expected error out of the test output.
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    CriminalCar* empty = MakeCriminal("Empty", {0, 0, -50}, 0);
    Step();
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no hit points"));

    // Dividing 0 by 0 would give NaN, so a car without a maximum counts as fully hurt.
    EXPECT_FLOAT_EQ(empty->GetHurt(), 1);
    EXPECT_FLOAT_EQ(empty->HpFraction(), 0);
    empty->EMP();
    EXPECT_FALSE(std::isnan(empty->hpbar->shownHp));
    EXPECT_FALSE(std::isnan(empty->effect->hurt));
    EXPECT_FALSE(empty->isdead);  // a fifth of nothing
    // A ram has a price that does not depend on MaxHP, so it takes the car from 0 to -6 and kills
    // it.
    RamNoseFirst(empty, 20);
    EXPECT_TRUE(empty->isdead);
}

TEST_F(CriminalCarTest, GetHurtIsUnclampedAndReSetHpRefusesNoNumber) {
    criminal->HP = -25;
    // Hurt is one minus HP over MaxHP: 1 + 25 / 100 = 1.25, above one because HP is below zero.
    EXPECT_FLOAT_EQ(criminal->GetHurt(), 1.25f);
    criminal->ReSetHp(80);
    EXPECT_FLOAT_EQ(criminal->MaxHP, 80);
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // A NaN is refused with an error and leaves both values at 80. Every comparison with NaN is
    // false, so such a car could never drop below zero.
    criminal->ReSetHp(std::nanf(""));
    engine::Log::SetEchoToStderr(true);
    EXPECT_FLOAT_EQ(criminal->HP, 80);
    EXPECT_FLOAT_EQ(criminal->MaxHP, 80);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no number"));
}

}  // namespace
