// The vehicle controller on real physics and the test clock: a built car on flat ground driven by
// its inputs, as the police car and the criminals drive it.
#include "engine/vehicle/vehicle_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/vehicle/vehicle_builder.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using testing_support::ExpectNear;

// Each test gets its own ground and makes its own cars. Controllers are changed through their
// public fields and inputs, and the effect is read after stepping the clock.
class VehicleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base sets the engine up first, because the ground tiles below are created in it.
        EngineFixture::SetUp();
        // Flat ground in 100 m tiles: rays against one huge box are not reliable in Bullet.
        for (int x = -5; x <= 5; ++x)
            for (int z = -5; z <= 5; ++z) {
                GameObject* tile = GameObject::Create("Ground");
                // The boxes are 2 m thick and centred at y = -1, so the surface the wheels touch
                // is y = 0. Tiles -5 to 5 cover 550 m each way from the origin, room enough for
                // the long drives.
                tile->transform()->SetPosition({x * 100.0f, -1, z * 100.0f});
                tile->AddComponent<BoxCollider>()->SetSize({100, 2, 100});
            }
    }

    VehicleController* MakeCar(VehicleBuildOptions options = {}) {
        // The car starts 5 cm above its rest height and drops onto its wheels, which avoids
        // starting inside the ground. Any position given in the options is overwritten.
        options.position = {0, VehicleRestHeight(options) + 0.05f, 0};
        GameObject* car = BuildVehicle(options);
        if (!car) return nullptr;
        auto* c = car->GetComponent<VehicleController>();
        StepSeconds(1);  // settle on the springs
        return c;
    }

    // Drives with full gas until the forward speed passes 'speed' (or 'limit' seconds pass).
    void DriveUpTo(VehicleController* c, float speed, double limit = 20) {
        // The gas stays at full when this returns, so a test that wants to coast must set the
        // motor input itself.
        c->SetMotorInput(1);
        // Speed is looked at every 0.1 s, so the car may end slightly faster than asked. Running
        // out of time is not reported here; tests that depend on the speed assert it.
        for (double t = 0; t < limit && c->forwardSpeed() < speed; t += 0.1) StepSeconds(0.1);
    }

    static float Heading(const VehicleController* c) {
        Vector3 f = c->transform()->forward();
        // Taking x before z measures the angle from the world's z axis: forward (0, 0, 1) gives 0
        // and (1, 0, 0) gives 90. The result lies between -180 and 180.
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;  // positive: turned right
    }
    // This is the cosine of the lean angle: 1 is level, 0 on its side and -1 on its roof. A limit
    // of 0.9 allows about 26 degrees and 0.99 about 8.
    static float Uprightness(const VehicleController* c) { return Vector3::Dot(c->transform()->up(), Vector3::Up()); }
};

TEST_F(VehicleTest, StandsOnItsWheelsAtRest) {
    VehicleController* c = MakeCar();
    ASSERT_NE(c, nullptr);
    StepSeconds(1);
    EXPECT_LT(c->speed(), 0.05f);
    EXPECT_GT(Uprightness(c), 0.999f);
    EXPECT_NEAR(c->transform()->position().y, VehicleRestHeight(), 0.08);
    for (const VehicleWheel& w : c->wheels) EXPECT_TRUE(w.collider->isGrounded()) << w.collider->name();
}

TEST_F(VehicleTest, AcceleratesWithFullGasAndHoldsTopSpeed) {
    VehicleBuildOptions slow;
    VehicleController* c = MakeCar(slow);
    // The limit is changed on a car that already exists, so the controller has to use the field's
    // current value.
    c->topSpeed = 15;
    c->SetMotorInput(1);
    StepSeconds(2);
    float early = c->forwardSpeed();
    EXPECT_GT(early, 4);
    StepSeconds(10);
    EXPECT_NEAR(c->forwardSpeed(), 15, 1.0);
    // One metre per second is 3.6 km/h, so at 15 m/s the readout is 54.
    EXPECT_NEAR(c->speedKmh(), c->speed() * 3.6f, 1e-3);
    // Straight on: no drift sideways, no turn.
    EXPECT_NEAR(c->transform()->position().x, 0, 0.5);
    EXPECT_NEAR(Heading(c), 0, 1.5);
}

TEST_F(VehicleTest, TractionControlKeepsAnOverpoweredCarFromSpinningItsWheels) {
    // Each run builds a new car and destroys it at the end, so both launches start from the same
    // place with nothing in the way.
    auto launch = [&](bool traction, float& worstSlip) {
        VehicleController* c = MakeCar();
        c->motorTorque = 8000;
        c->tractionControl = traction;
        c->SetMotorInput(1);
        worstSlip = 0;
        for (int i = 0; i < 150; ++i) {
            Step();
            for (const VehicleWheel& w : c->wheels) {
                WheelHit hit;
                // The first 31 steps are left out, so the jolt of pulling away isn't counted. A
                // wheel off the ground returns false and has no slip to read.
                if (w.driven && w.collider->GetGroundHit(hit) && i > 30)
                    worstSlip = std::fmax(worstSlip, std::fabs(hit.forwardSlip));
            }
        }
        // The speed is copied before the car is destroyed, since the controller goes with its
        // object.
        float v = c->forwardSpeed();
        DestroyImmediate(c->gameObject());
        return v;
    };
    float slipOn = 0, slipOff = 0;
    float on = launch(true, slipOn);
    float off = launch(false, slipOff);
    EXPECT_GT(slipOff, 2);
    EXPECT_LT(slipOn, slipOff / 2);
    // Less wheelspin has to pay off in speed too; a control that merely cut the torque would pass
    // the slip check and fail here.
    EXPECT_GT(on, off);
}

TEST_F(VehicleTest, BrakesToAStopThenReverses) {
    VehicleController* c = MakeCar();
    DriveUpTo(c, 15);
    ASSERT_GT(c->forwardSpeed(), 15);

    // The same input of -1 has two meanings: while the car rolls forward it is the brake, and once
    // the car has nearly stopped it drives in reverse.
    c->SetMotorInput(-1);
    Step(2);
    EXPECT_FALSE(c->reversing());
    EXPECT_EQ(c->brakeInput(), 1);
    EXPECT_EQ(c->gasInput(), 0);
    float stopTime = 0;
    while (c->forwardSpeed() > 0.5f && stopTime < 10) StepSeconds(0.05), stopTime += 0.05f;
    // From 15 m/s on good brakes: well under 4 s, and it did not just coast.
    EXPECT_LT(stopTime, 4);
    // The input is left at -1, so the change from braking to reversing has to happen by itself.
    StepSeconds(4);
    EXPECT_TRUE(c->reversing());
    EXPECT_EQ(c->brakeInput(), 0);
    EXPECT_LT(c->forwardSpeed(), -3);
    // The extra 1 m/s leaves room for the speed to swing slightly past the reverse limit.
    EXPECT_GT(c->forwardSpeed(), -c->maxReverseSpeed - 1);

    // Gas while rolling backwards brakes first.
    c->SetMotorInput(1);
    Step(2);
    EXPECT_GT(c->brakeInput(), 0.9f);
    StepSeconds(4);
    EXPECT_GT(c->forwardSpeed(), 1);
}

TEST_F(VehicleTest, SteersTowardsTheTargetSide) {
    struct Case {
        float target;
        float sign;  // of the heading change and of x
    };
    for (Case k : {Case{1, 1}, Case{-1, -1}, Case{0.5f, 1}}) {
        VehicleController* c = MakeCar();
        DriveUpTo(c, 8);
        // Light gas keeps the car rolling through the turn without the speed rising much.
        c->SetMotorInput(0.3f);
        c->SetTargetSteer(k.target);
        StepSeconds(1.5);
        // Multiplying by the sign lets one check serve both sides: a heading of -30 with sign -1
        // becomes 30 and passes.
        EXPECT_GT(Heading(c) * k.sign, 10) << k.target;
        EXPECT_GT(c->transform()->position().x * k.sign, 0.5) << k.target;
        DestroyImmediate(c->gameObject());
    }
}

TEST_F(VehicleTest, SteeringFollowsItsTargetAtSteerSpeedAndNarrowsWithSpeed) {
    VehicleController* c = MakeCar();
    c->steerSpeed = 2;
    c->SetTargetSteer(1);
    StepSeconds(0.2);
    // At 2 units per second, 0.2 s moves the steering from 0 to 0.4 of the way to its target.
    EXPECT_NEAR(c->steerInput(), 0.4f, 0.05f);
    StepSeconds(1);
    // Another second would carry it to 2.4, so exact equality shows that it stops on the target
    // without passing it.
    EXPECT_EQ(c->steerInput(), 1);
    float standing = c->currentSteerAngle();
    EXPECT_NEAR(standing, c->maxSteerAngle, 1);
    for (const VehicleWheel& w : c->wheels) EXPECT_EQ(w.collider->steerAngle(), w.steered ? standing : 0.0f);

    // The game may zero the current steering itself (a released joystick); the target stays.
    c->SetSteerInput(0);
    // Both values are read before the next step, because steering moves towards its target again
    // as time runs.
    EXPECT_EQ(c->steerInput(), 0);
    EXPECT_EQ(c->targetSteer(), 1);

    c->SetTargetSteer(0);
    // Half a second at 2 units per second covers the full range from 1 to 0, so the car is
    // straight before it gathers speed.
    StepSeconds(0.5);
    DriveUpTo(c, 25);
    c->SetTargetSteer(1);
    // 0.6 s is enough to reach full steering input, so the smaller angle comes from the speed and
    // not from steering still on its way.
    StepSeconds(0.6);
    EXPECT_LT(c->currentSteerAngle(), standing * 0.6f);
    // The angle narrows with speed but not below highSpeedSteerAngle; the small margin is for
    // rounding.
    EXPECT_GE(c->currentSteerAngle(), c->highSpeedSteerAngle - 1e-3f);
}

TEST_F(VehicleTest, HandbrakeSlowsTheCar) {
    auto coastFrom15 = [&](float handbrake) {
        VehicleController* c = MakeCar();
        DriveUpTo(c, 15);
        c->SetMotorInput(0);
        c->SetHandbrakeInput(handbrake);
        StepSeconds(1.5);
        float v = c->forwardSpeed();
        for (const VehicleWheel& w : c->wheels) {
            // The handbrake is expected on the rear wheels, so the front ones are skipped.
            if (w.front) continue;
            // At least this much is required rather than exactly this much, as other braking may
            // add to it.
            EXPECT_GE(w.collider->brakeTorque(), handbrake * c->handbrakeTorque - 1e-3f);
        }
        DestroyImmediate(c->gameObject());
        return v;
    };
    float free = coastFrom15(0);
    float pulled = coastFrom15(1);
    // The coasting car must keep most of its speed, or the comparison would say little about the
    // handbrake.
    EXPECT_GT(free, 12);
    EXPECT_LT(pulled, free - 3);
}

TEST_F(VehicleTest, ExtraBrakeInputBrakesEveryWheel) {
    VehicleController* c = MakeCar();
    DriveUpTo(c, 12);
    c->SetMotorInput(0);
    c->SetBrakeInput(0.5f);
    Step(2);
    // Front and rear wheels get the same share: half the input gives half of brakeTorque on each.
    for (const VehicleWheel& w : c->wheels) EXPECT_NEAR(w.collider->brakeTorque(), 0.5f * c->brakeTorque, 1e-3);
    StepSeconds(3);
    EXPECT_LT(c->speed(), 1);
}

TEST_F(VehicleTest, DisabledControllerAppliesNothing) {
    VehicleController* c = MakeCar();
    c->SetEnabled(false);
    c->SetMotorInput(1);
    c->SetTargetSteer(1);
    StepSeconds(1);
    EXPECT_LT(c->speed(), 0.05f);
    // The target was set to 1, but the steering that follows it doesn't move while the controller
    // is disabled.
    EXPECT_EQ(c->steerInput(), 0);
    for (const VehicleWheel& w : c->wheels) {
        EXPECT_EQ(w.collider->motorTorque(), 0);
        EXPECT_EQ(w.collider->steerAngle(), 0);
    }
    c->SetEnabled(true);
    // No input is given again here: the gas set while disabled was kept and takes effect once the
    // controller is enabled.
    StepSeconds(1);
    EXPECT_GT(c->forwardSpeed(), 2);

    // Disabled while driving: torques are released, and brakes asked meanwhile do nothing.
    c->SetTargetSteer(0);
    DriveUpTo(c, 8);
    c->SetEnabled(false);
    // There is no step in between, so the torques must be cleared by the disabling itself.
    // Otherwise the wheels would keep their last torque with nothing left to update it.
    for (const VehicleWheel& w : c->wheels) {
        EXPECT_EQ(w.collider->motorTorque(), 0);
        EXPECT_EQ(w.collider->brakeTorque(), 0);
    }
    c->SetMotorInput(-1);
    c->SetHandbrakeInput(1);
    StepSeconds(1);
    // The car may lose less than about 1 m/s in this second, which is rolling and not braking.
    EXPECT_GT(c->forwardSpeed(), 7);
}

TEST_F(VehicleTest, EngineOffGivesNoDriveButBrakesStillWork) {
    VehicleController* c = MakeCar();
    c->StopEngine();
    c->SetMotorInput(1);
    StepSeconds(1);
    EXPECT_LT(c->speed(), 0.3f);
    c->StartEngine();
    StepSeconds(1);
    EXPECT_GT(c->forwardSpeed(), 2);
    c->StopEngine();
    // With the engine off, -1 still brakes but must not go on into reverse, so the speed stays
    // near zero after the stop.
    c->SetMotorInput(-1);
    StepSeconds(3);
    EXPECT_LT(c->speed(), 0.5f);
}

TEST_F(VehicleTest, CentreOfMassFollowsTheMarkerWhileTheSwitchIsOn) {
    VehicleController* c = MakeCar();
    Transform* com = c->centerOfMassMarker.Get();
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->name(), "COM");
    ExpectNear(c->rigid()->centerOfMass(), com->localPosition());

    com->SetLocalPosition({0, -0.6f, -0.3f});
    // Moving the marker is enough; the controller picks up its new position while stepping.
    Step(2);
    ExpectNear(c->rigid()->centerOfMass(), {0, -0.6f, -0.3f});

    // Switched off (the criminal car's EMP): the centre stays where the game put it.
    c->SetAutomaticCenterOfMass(false);
    c->rigid()->SetCenterOfMass({});
    com->SetLocalPosition({0, -0.5f, 0});
    Step(3);
    ExpectNear(c->rigid()->centerOfMass(), {});
    c->SetAutomaticCenterOfMass(true);
    // Turning the switch on applies the marker at once, without waiting for a step.
    ExpectNear(c->rigid()->centerOfMass(), {0, -0.5f, 0});
}

TEST_F(VehicleTest, CentreOfMassMarkerIsFoundByNameAndIsOptional) {
    GameObject* car = BuildVehicle({});
    auto* c = car->GetComponent<VehicleController>();
    // A copy refers to its own marker.
    GameObject* copy = Instantiate(car, Vector3{10, VehicleRestHeight(), 0}, Quaternion{});
    auto* cc = copy->GetComponent<VehicleController>();
    // If the copied reference still pointed at the original's marker, moving one car's marker
    // would shift the balance of the other.
    EXPECT_TRUE(cc->centerOfMassMarker->IsChildOf(copy->transform()));
    EXPECT_EQ(cc->wheels.size(), 4u);
    for (const VehicleWheel& w : cc->wheels) EXPECT_TRUE(w.collider->transform()->IsChildOf(copy->transform()));

    // Without a marker the body's own centre from its colliders is used.
    DestroyImmediate(c->centerOfMassMarker->gameObject());
    // The switch is set again after the marker is gone, so the controller looks for it anew and
    // falls back to the body.
    c->SetAutomaticCenterOfMass(true);
    EXPECT_TRUE(c->rigid()->automaticCenterOfMass());
}

TEST_F(VehicleTest, StaysUprightThroughAFullLockTurnAtSpeed) {
    VehicleController* c = MakeCar();
    DriveUpTo(c, 30);
    ASSERT_GT(c->forwardSpeed(), 30);
    // Straight at speed it is calm.
    float worst = 1;
    // One second of steps, keeping the lowest value, catches a brief wobble that a single reading
    // at the end could miss.
    for (int i = 0; i < 60; ++i) Step(), worst = std::fmin(worst, Uprightness(c));
    EXPECT_GT(worst, 0.99f);
    EXPECT_NEAR(Heading(c), 0, 2);

    // Full gas is still on from DriveUpTo, so the turn is taken under power.
    c->SetTargetSteer(1);
    float startHeading = Heading(c);
    for (int i = 0; i < 300; ++i) {
        Step();
        worst = std::fmin(worst, Uprightness(c));
    }
    EXPECT_GT(worst, 0.9f);
    EXPECT_GT(Heading(c) - startHeading, 20);  // it did turn
    // Staying within 0.3 m of the rest height shows that the car wasn't thrown upwards while
    // turning.
    EXPECT_LT(c->transform()->position().y, VehicleRestHeight() + 0.3f);

    // And back the other way at full lock.
    c->SetTargetSteer(-1);
    // The lowest value carries over from the first turn, so the last check covers the swing from
    // one lock to the other as well.
    for (int i = 0; i < 240; ++i) {
        Step();
        worst = std::fmin(worst, Uprightness(c));
    }
    EXPECT_GT(worst, 0.9f);
}

TEST_F(VehicleTest, TiltSteersWhileTheDeviceIsTilted) {
    VehicleController* c = MakeCar();
    c->SetUseAccelerometerForSteer(true);
    c->SetTargetSteer(-0.7f);  // the HUD's buttons
    Input::SetAcceleration({0, 0, -1});  // level
    Step(2);
    // A level device leaves the target alone, so the buttons keep working while tilt steering is
    // on.
    EXPECT_FLOAT_EQ(c->targetSteer(), -0.7f);
    Input::SetAcceleration({0.4f, -0.2f, -0.9f});
    Step(2);
    // The sideways x value becomes the target directly, replacing the one from the buttons; y and
    // z don't change it.
    EXPECT_FLOAT_EQ(c->targetSteer(), 0.4f);
    Input::SetAcceleration({-1.5f, 0, 0});
    Step(2);
    // A reading of -1.5 is clamped to -1, the same range as for the other steering input.
    EXPECT_FLOAT_EQ(c->targetSteer(), -1);
    c->SetUseAccelerometerForSteer(false);
    Input::SetAcceleration({0.9f, 0, -0.4f});
    Step(2);
    // Once tilt steering is off the last target remains, and the new reading of 0.9 is ignored.
    EXPECT_FLOAT_EQ(c->targetSteer(), -1);
}

TEST_F(VehicleTest, InputsAreClampedAndNonNumbersRefused) {
    VehicleController* c = MakeCar();
    c->SetMotorInput(3);
    c->SetTargetSteer(-2);
    c->SetHandbrakeInput(-1);
    c->SetBrakeInput(7);
    // The setters clamp at once, so no step is needed before reading: 3 becomes 1, -2 becomes -1,
    // and the one-sided handbrake turns -1 into 0.
    EXPECT_EQ(c->motorInput(), 1);
    EXPECT_EQ(c->targetSteer(), -1);
    EXPECT_EQ(c->handbrakeInput(), 0);
    EXPECT_EQ(c->brakeInput(), 1);

    LogCapture log;
    // The errors are expected, so they are kept off the console while being captured; echoing is
    // turned on again for whatever follows.
    Log::SetEchoToStderr(false);
    c->SetMotorInput(std::numeric_limits<float>::quiet_NaN());
    c->SetTargetSteer(std::numeric_limits<float>::infinity());
    Log::SetEchoToStderr(true);
    // A refused value leaves the earlier one in place. Infinity is treated like NaN and isn't
    // clamped to 1, which here would have changed the target from -1.
    EXPECT_EQ(c->motorInput(), 1);
    EXPECT_EQ(c->targetSteer(), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "motorInput must be a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "targetSteer must be a number"));
}

TEST_F(VehicleTest, SkidParticlesPlayWhileAWheelSlides) {
    VehicleBuildOptions o;
    o.skidParticles = true;
    VehicleController* c = MakeCar(o);
    // Each wheel has its own particle system. Without this count the loops below would pass on an
    // empty list.
    ASSERT_EQ(c->skidParticleSystems().size(), 4u);
    DriveUpTo(c, 5);
    // Accelerating normally to 5 m/s must not count as sliding.
    for (ParticleSystem* p : c->skidParticleSystems()) EXPECT_FALSE(p->isPlaying());
    DriveUpTo(c, 20);
    c->SetMotorInput(0);
    c->SetHandbrakeInput(1);  // locks the rear wheels
    Step(10);
    int playing = 0;
    for (const VehicleWheel& w : c->wheels)
        if (!w.front && w.skidParticles->isPlaying()) ++playing;
    EXPECT_EQ(playing, 2);
    c->SetMotorInput(-1);
    StepSeconds(8);
    // The handbrake is still pulled from before, so with the motor input at zero it holds the car
    // still.
    c->SetMotorInput(0);
    StepSeconds(1);
    ASSERT_LT(c->speed(), 0.2f);  // stopped: nothing slides
    for (ParticleSystem* p : c->skidParticleSystems()) EXPECT_FALSE(p->isPlaying());
}

TEST_F(VehicleTest, CarWithoutABodyOrWheelsSaysSo) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    GameObject* go = GameObject::Create("Bare");
    auto* c = go->AddComponent<VehicleController>();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no Rigidbody"));
    c->SetMotorInput(1);
    // Stepping with gas but no body must do nothing; the controller has to cope with a null
    // rigid() on every update.
    Step(5);
    EXPECT_EQ(c->speed(), 0);
    EXPECT_EQ(c->rigid(), nullptr);

    // The captured log is emptied so that the next check can't be satisfied by the first error.
    log.Clear();
    Log::SetEchoToStderr(false);
    VehicleBuildOptions bad;
    bad.wheelRadius = 0;
    // A wheel without a radius is refused with null and an error, which is why MakeCar checks the
    // result before using it.
    EXPECT_EQ(BuildVehicle(bad), nullptr);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BuildVehicle"));
}

}  // namespace
