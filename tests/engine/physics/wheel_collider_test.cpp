/*
 * Drives a simulated four-wheeled car through WheelCollider and checks what suspension, motor,
 * brakes and steering do to it. The fixture builds the ground and the car before each test; a test
 * sets torques or angles through the helpers, advances the physics with Steps and reads poses,
 * speeds and ground hits back. The driving tests run some steps before applying torque or speed,
 * so that the car can settle on its springs. The last test needs no scene and evaluates the
 * friction curve alone.
 */
#include "engine/physics/wheel_collider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace {
using namespace engine;
using physics_testing::PhysicsTest;

// A 1400 kg car on four wheels over a large flat ground whose top is y = 0.
class WheelColliderTest : public PhysicsTest {
protected:
    static constexpr float kRadius = 0.35f;
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
        car = GameObject::Create("Car");
        car->transform()->SetPosition({0, 0.6f, 0});
        auto* shell = car->AddComponent<BoxCollider>();
        shell->SetSize({1.8f, 0.6f, 4});
        // Raises the box by half its height, so its underside is level with the car's origin and
        // the wheels mounted there reach below it.
        shell->SetCenter({0, 0.3f, 0});
        // Front pair first, left before right. Steer relies on indices 0 and 1 being the front
        // wheels.
        const Vector3 corners[] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create(i < 2 ? "Front" : "Rear");
            w->transform()->SetParent(car->transform());
            w->transform()->SetLocalPosition(corners[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
            wheels[i]->SetRadius(kRadius);
        }
        body = Body(car, 1400);
    }
    void Motor(float torque) {
        for (WheelCollider* w : wheels) w->SetMotorTorque(torque);
    }
    void Brake(float torque) {
        for (WheelCollider* w : wheels) w->SetBrakeTorque(torque);
    }
    void Steer(float degrees) {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
    // Signed: negative when the car rolls backwards, and sideways sliding does not count.
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), car->transform()->forward()); }
    // Rest height of the car's origin: ground + radius + the travel left at the target position.
    float RestHeight(const WheelCollider* w) const {
        // With a travel of 0.3 and a target of 0.5, for example, this gives 0.35 + 0.15 = 0.5.
        return kRadius + w->suspensionDistance() * w->suspensionSpring().targetPosition;
    }

    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};
};

TEST_F(WheelColliderTest, ACarRestsOnItsWheelsAtTheSpringsTargetPosition) {
    Steps(150);
    EXPECT_NEAR(car->transform()->position().y, RestHeight(wheels[0]), 0.01f);
    EXPECT_LT(body->velocity().Magnitude(), 0.05f);
    float total = 0;
    for (WheelCollider* w : wheels) {
        EXPECT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->name(), "Ground");
        // A quarter of the weight is 1400 * 9.81 / 4, about 3434 N, so the tolerance is a little
        // over one percent.
        EXPECT_NEAR(hit.force, 1400 * 9.81f / 4, 40) << "each wheel carries a quarter";
        EXPECT_NEAR(w->sprungMass(), 350, 1);
        total += w->sprungMass();
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, kRadius, 0.01f) << "the wheel touches the ground";
    }
    EXPECT_NEAR(total, 1400, 0.5f);
}

TEST_F(WheelColliderTest, StifferOrSofterSpringsRestAtTheSameHeight) {
    for (float stiffness : {20000.0f, 80000.0f}) {
        // Only the stiffness differs between passes. The target stays at 0.5, so the expected
        // height is the same, and the second pass starts from where the first one settled.
        for (WheelCollider* w : wheels) w->SetSuspensionSpring({stiffness, 4500, 0.5f});
        Steps(150);
        EXPECT_NEAR(car->transform()->position().y, RestHeight(wheels[0]), 0.01f) << stiffness;
    }
}

TEST_F(WheelColliderTest, MotorTorqueDrivesTheCarForwardAndRpmFollowsSpeed) {
    Steps(50);
    Motor(400);
    Steps(150);
    float speed = ForwardSpeed();
    // Four wheels at 400 / 0.35 push with about 4570 N, or 3.3 m/s² on 1400 kg. That would give
    // nearly 10 m/s, and the bound leaves room for losses.
    EXPECT_GT(speed, 8) << "about 3 m/s² for three seconds";
    EXPECT_NEAR(std::abs(car->transform()->position().x), 0, 0.2f) << "straight ahead";
    for (WheelCollider* w : wheels) {
        // Rolling without slip, 10 m/s is 28.6 rad/s, or about 273 rpm. The 5% margin allows for
        // the driving slip checked below.
        float rolling = speed / kRadius * 60 / (2 * 3.14159265f);
        EXPECT_NEAR(w->rpm(), rolling, rolling * 0.05f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_LT(hit.forwardSlip, 0) << "driving slip is negative";
    }
    Motor(-400);
    // Twice as long as the forward run, because the forward speed has to be cancelled before the
    // car can back up.
    Steps(300);
    EXPECT_LT(ForwardSpeed(), -2) << "negative torque reverses";
}

TEST_F(WheelColliderTest, BrakeTorqueStopsTheCarAndHoldsIt) {
    Steps(20);
    body->SetVelocity(car->transform()->forward() * 20);
    Steps(5);
    Brake(2500);
    float start = car->transform()->position().z;
    Steps(250);
    EXPECT_NEAR(ForwardSpeed(), 0, 0.05f);
    float distance = car->transform()->position().z - start;
    EXPECT_GT(distance, 15);   // 20 m/s needs at least v²/2g ≈ 20 m less what the first steps took
    EXPECT_LT(distance, 60);
    float held = car->transform()->position().z;
    Steps(50);
    EXPECT_NEAR(car->transform()->position().z, held, 0.01f) << "no creeping";
    for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), 0, 1);
}

TEST_F(WheelColliderTest, SteeringTurnsTheCarTheWayTheWheelsPoint) {
    Steps(20);
    body->SetVelocity(car->transform()->forward() * 10);
    Motor(150);
    Steer(20);
    Steps(100);
    float yaw = car->transform()->eulerAngles().y;
    // A left turn fails one of the two bounds however yaw is reported: -40 misses the lower one,
    // 320 the upper.
    EXPECT_GT(yaw, 30);
    EXPECT_LT(yaw, 180);
    EXPECT_GT(car->transform()->position().x, 2) << "positive steer turns right, towards +x";
    Vector3 pos;
    Quaternion rot;
    wheels[0]->GetWorldPose(pos, rot);
    // Rolling turns the wheel about its own right axis and leaves that axis in place, so the angle
    // shows the steering alone.
    EXPECT_NEAR(Vector3::Angle(rot * Vector3::Right(), car->transform()->right()), 20, 1.0f);
}

TEST_F(WheelColliderTest, HoldsTheRoadAtThirtyMetresASecondWhileSteering) {
    body->SetCenterOfMass({0, -0.1f, 0});  // low, as car templates place it
    Steps(20);
    body->SetVelocity(car->transform()->forward() * 32);
    Motor(300);
    Steps(50);
    Steer(4);
    float minUp = 1;
    for (int i = 0; i < 200; ++i) {
        // One step at a time, so that even a brief lift of one wheel or a short lean is caught. An
        // up component of 0.97 is a tilt of about 14 degrees.
        Steps(1);
        minUp = std::min(minUp, Vector3::Dot(car->transform()->up(), Vector3::Up()));
        for (WheelCollider* w : wheels) ASSERT_TRUE(w->isGrounded()) << "step " << i;
    }
    EXPECT_GT(minUp, 0.97f) << "leans but never tips";
    EXPECT_GT(body->velocity().Magnitude(), 28);
    EXPECT_NEAR(car->transform()->position().y, RestHeight(wheels[0]), 0.08f);
    EXPECT_LT(std::abs(body->angularVelocity().y), 1.0f) << "a steady turn, not a spin";
}

TEST_F(WheelColliderTest, AWheelInTheAirSpinsUpFreelyAndReportsNoHit) {
    car->transform()->SetPosition({0, 30, 0});
    Motor(100);
    Steps(5);
    WheelHit hit;
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
    EXPECT_GT(wheels[0]->rpm(), 50);
    // The motor torque is still on. A brake this strong would overshoot into reverse spin if it
    // were not limited to stopping the wheel, hence the exact zero.
    Brake(1e5f);
    Steps(1);
    EXPECT_EQ(wheels[0]->rpm(), 0) << "the brake stops a free wheel and does not turn it back";
}

TEST(WheelFrictionCurveTest, RisesToTheExtremumThenFallsToTheAsymptote) {
    WheelFrictionCurve c{0.4f, 1, 0.8f, 0.5f, 1};
    struct Case {
        float slip, value;
    };
    // Covers both ends, the midpoint of each slope (0.6 lies halfway between 1 and 0.5, so 0.75),
    // the flat tail, and a negative slip, which mirrors the positive side.
    for (Case k : {Case{0, 0}, Case{0.2f, 0.5f}, Case{0.4f, 1}, Case{0.6f, 0.75f}, Case{0.8f, 0.5f}, Case{3, 0.5f},
                   Case{-0.2f, -0.5f}})
        EXPECT_NEAR(c.Evaluate(k.slip), k.value, 1e-5f) << "slip " << k.slip;
}

}  // namespace
