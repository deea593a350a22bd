/*
 * Checks three components that sit beside the vehicle controller on a car body: an extra brake, an
 * extra turn at speed, and one that keeps the centre of mass on a marker. The fixture strips the
 * body of other influences, so a change in its motion can be traced to the component under test.
 * Tests write inputs to the controller, where the components read them, and then step. Several
 * disable the controller so that it does not act on the body itself; its inputs can still be
 * written and read.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/cars/addition_vehicle_brake.h"
#include "game/cars/addition_vehicle_steer_angle.h"
#include "game/cars/set_center_of_mass.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

// A floating car body: no gravity, no drag, no wheels, so only the add-on changes its motion.
class VehicleAddonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        car = engine::GameObject::Create("Car");
        body = car->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetDrag(0);
        body->SetAngularDrag(0);
        car->AddComponent<engine::BoxCollider>();
        controller = car->AddComponent<engine::VehicleController>();
    }
    // Speed along the car's own z axis in metres per second, so it stays right when the car turns
    // and is negative when it rolls backwards.
    float ForwardSpeed() const { return car->transform()->InverseTransformDirection(body->velocity()).z; }

    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::VehicleController* controller = nullptr;
};

TEST_F(VehicleAddonTest, HandbrakeTakesTenMetresPerSecondOffEachSecond) {
    auto* brake = car->AddComponent<AdditionVehicleBrake>();
    // The component must find the controller on its own object; nothing here hands it over.
    ASSERT_EQ(brake->vehicle.Get(), controller);
    body->SetVelocity({0, 0, 20});
    controller->SetHandbrakeInput(0.5f);
    Step();
    controller->SetHandbrakeInput(0.5f);
    StepSeconds(1);
    EXPECT_TRUE(brake->inAdditionHandBraking);
    // The first single step is 1/60 s, so the braking lasts 1 + 1/60 s and 20 falls to about 9.8.
    // The handbrake input was only 0.5, and still the full 10 metres per second squared apply.
    EXPECT_NEAR(body->velocity().z, 20 - 10 * (1 + 1.0f / 60), 0.6f);
}

// Rolling back at 3 with the gas forward counts as driving against the motion. The brake must end
// at rest: taking off a fixed amount in each step without a limit would push the body past zero.
TEST_F(VehicleAddonTest, PushingAgainstTheTravelBrakesToAStopAndNeverBackwards) {
    auto* brake = car->AddComponent<AdditionVehicleBrake>();
    controller->SetEnabled(false);  // only the extra brake acts on the body
    body->SetVelocity({0, 0, -3});  // rolling backwards
    controller->SetMotorInput(1);   // gas forward
    Step();
    EXPECT_TRUE(brake->InReverseDirectionDriving());
    EXPECT_TRUE(brake->inAdditionReverseBrake);
    StepSeconds(1);
    EXPECT_NEAR(body->velocity().Magnitude(), 0, 0.05f) << "stops, does not reverse the motion";
    EXPECT_LE(ForwardSpeed(), 0.01f);
}

// Two separate ways to get no braking, both with the handbrake fully on: a speed of 0.05, which is
// too low, and then the switch turned off at a speed of 10.
TEST_F(VehicleAddonTest, NoExtraBrakeBelowTheThresholdOrWhenSwitchedOff) {
    auto* brake = car->AddComponent<AdditionVehicleBrake>();
    controller->SetEnabled(false);
    body->SetVelocity({0, 0, 0.05f});
    controller->SetHandbrakeInput(1);
    Step(5);
    EXPECT_FALSE(brake->inAdditionHandBraking);
    EXPECT_NEAR(body->velocity().z, 0.05f, 1e-3f);
    brake->allowAdditionBrake = false;
    body->SetVelocity({0, 0, 10});
    Step(5);
    EXPECT_NEAR(body->velocity().z, 10, 1e-3f);
}

// Speed in km/h, negative in reverse; steer from -1 to 1, right being positive; the rate in
// degrees a second.
struct TurnCase {
    const char* what;
    float forwardSpeedKmh;
    float steer;
    float expectedRate;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.what; }

class ExtraTurn : public VehicleAddonTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(ExtraTurn, RateFollowsSpeedSteerAndDirection) {
    const TurnCase& c = GetParam();
    auto* turn = car->AddComponent<AdditionVehicleSteerAngle>();
    controller->SetEnabled(false);
    // The body works in metres per second, hence the division: 80 km/h is 22.2.
    body->SetVelocity({0, 0, c.forwardSpeedKmh / 3.6f});
    controller->SetSteerInput(c.steer);
    Step();
    EXPECT_NEAR(turn->inAdditionSteerAngleValue, c.expectedRate, 0.01f) << c.what;
}

// The rate grows with speed: nothing at 30 km/h, 22.5 at 80 and 45 at 120, as the next test shows.
// Beyond that it no longer grows: at 150 km/h half steering gives half of 45. Reversing flips the
// sign.
INSTANTIATE_TEST_SUITE_P(Table, ExtraTurn,
                         testing::Values(TurnCase{"80 km/h full right", 80, 1, 22.5f},
                                         TurnCase{"30 km/h: below the range", 30, 1, 0},
                                         TurnCase{"reversing at 80 km/h", -80, 1, -22.5f},
                                         TurnCase{"150 km/h half left", 150, -0.5f, -22.5f}));

// Sixty steps of 1/60 s make one second, so the car should turn by about 45 degrees. Turning the
// body alone would leave the velocity along the old heading, and the forward share would drop to
// cos 45, about 0.71.
TEST_F(VehicleAddonTest, TheExtraTurnTurnsTheVelocityWithTheCar) {
    car->AddComponent<AdditionVehicleSteerAngle>();
    controller->SetEnabled(false);
    body->SetVelocity({0, 0, 120 / 3.6f});
    for (int i = 0; i < 60; ++i) {
        // The steering input is written again before each step, as a driver holding the wheel
        // would do.
        controller->SetSteerInput(1);
        Step();
    }
    float heading = car->transform()->eulerAngles().y;
    EXPECT_NEAR(heading, 45, 2) << "45 degrees a second at 120 km/h";
    EXPECT_GT(ForwardSpeed(), 0.99f * body->velocity().Magnitude()) << "no sliding out of the turn";
}

TEST_F(VehicleAddonTest, AMovedComMarkerMovesTheCentreOfMass) {
    auto* com = engine::GameObject::Create("COM");
    com->transform()->SetParent(car->transform(), false);
    com->transform()->SetLocalPosition({0, -0.5f, 0.2f});
    // Added after the marker is in place; the component finds the marker among the car's children
    // by itself.
    auto* keeper = car->AddComponent<SetCenterOfMass>();
    Step();
    EXPECT_EQ(keeper->COM.Get(), com->transform());
    testing_support::ExpectNear(body->centerOfMass(), {0, -0.5f, 0.2f});
    // The second move checks that the marker is followed while running and not just read once at
    // the start.
    com->transform()->SetLocalPosition({0, -0.8f, 0});
    Step();
    testing_support::ExpectNear(body->centerOfMass(), {0, -0.8f, 0});
}

// The static call gets one null argument at a time, and the component sits on an object without
// body or marker. The body must be left as it was, with its automatic centre of mass still on.
TEST_F(VehicleAddonTest, WithoutABodyOrAMarkerNothingHappens) {
    SetCenterOfMass::CheckRigidodyCenterOfMass(nullptr, car->transform());
    SetCenterOfMass::CheckRigidodyCenterOfMass(body, nullptr);
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SetCenterOfMass>();
    Step(2);
    EXPECT_FALSE(bare->rigid);
    EXPECT_FALSE(bare->COM);
    EXPECT_TRUE(body->automaticCenterOfMass());
}

}  // namespace
