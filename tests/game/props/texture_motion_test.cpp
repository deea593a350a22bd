// Light and texture motion: rolling and scrolling offsets, the tank belt, spinning wheels and the
// pulsing police flare.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/props/light_rool.h"
#include "game/props/police_flare.h"
#include "game/props/scrolling_uvs.h"
#include "game/props/tank_belt_control.h"
#include "game/props/wheel_rotation_control.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Renderers made here start from one shared material. A write to that material can therefore be
// told apart from a write to a renderer's own copy.
class TextureMotionTest : public testing_support::EngineFixture {
protected:
    MeshRenderer* Renderer(const std::string& name, int materialCount = 1) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> ms;
        // The same pointer fills each slot, so a two-slot renderer only shows different offsets
        // once its slots have separate copies.
        for (int i = 0; i < materialCount; ++i) ms.push_back(shared);
        r->SetSharedMaterials(ms);
        return r;
    }
    std::shared_ptr<Material> shared = Material::Create();
};

TEST_F(TextureMotionTest, TheLightRollsOnItsOwnMaterialAndWrapsPastOneEitherWay) {
    MeshRenderer* r = Renderer("Light");
    auto* roll = r->gameObject()->AddComponent<LightRool>();
    roll->speed = 0.5f;
    Step(60);  // 1 s: 0.5
    EXPECT_NEAR(r->material()->GetTextureOffset("_MainTex").y, 0.5f, 1e-3f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex").y, 0) << "a copy of its own, not the shared one";
    // Sixty more steps would bring the value to about 1, and the extra one carries it over. A step
    // adds 0.5/60, about 0.008, so the value just after the wrap stays well under 0.05.
    Step(61);  // past 1: back to 0 and rolling on
    EXPECT_LT(roll->value, 0.05f);
    EXPECT_GE(roll->value, 0);

    roll->speed = -0.5f;
    // Each step takes off about 0.0083: the first reaches -0.998 and the second passes -1. The
    // bound of about 0.01 accepts a restart at 0 as well as a small remainder of -0.007.
    roll->value = -0.99f;
    Step(2);
    EXPECT_LT(std::abs(roll->value), 0.01f + 1e-4f) << "a backward roll wraps too";
}

TEST_F(TextureMotionTest, ScrollingUVsMovesTheChosenMaterialsTextureAndBump) {
    MeshRenderer* r = Renderer("Water", 2);
    auto* scroll = r->gameObject()->AddComponent<ScrollingUVs>();
    scroll->materialIndex = 1;
    scroll->uvAnimationRate = {0.5f, -1};
    // Half a second at rates 0.5 and -1 gives offsets of 0.25 and -0.5.
    Step(30);
    const auto& own = r->materials();
    EXPECT_NEAR(own[1]->GetTextureOffset("_MainTex").x, 0.25f, 1e-3f);
    EXPECT_NEAR(own[1]->GetTextureOffset("_BumpMap").y, -0.5f, 1e-3f);
    // Slot 0 began with the same shared material as slot 1, so its 0 shows that only the chosen
    // slot is moved.
    EXPECT_EQ(own[0]->GetTextureOffset("_MainTex").x, 0);

    // A disabled renderer keeps its offsets while the scroll goes on counting.
    r->SetEnabled(false);
    scroll->ScrollBump = false;
    Step(30);
    // The counter has run for a full second by now, while the material still holds the 0.25 from
    // before the renderer was disabled.
    EXPECT_NEAR(scroll->uvOffset.x, 0.5f, 1e-3f);
    EXPECT_NEAR(own[1]->GetTextureOffset("_MainTex").x, 0.25f, 1e-3f);
    r->SetEnabled(true);
    Step(1);
    // The counted y offset is near -1.02 after 61 steps. The old -0.5 can only remain if the bump
    // map is skipped while ScrollBump is off.
    EXPECT_NEAR(own[1]->GetTextureOffset("_BumpMap").y, -0.5f, 1e-3f) << "bump left alone";

    LogCapture log;
    Log::SetEchoToStderr(false);
    // The renderer has slots 0 and 1, so 2 is the first index out of range. Five frames meet the
    // same error, yet one message is expected.
    scroll->materialIndex = 2;
    Step(5);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing material is reported once";
}

TEST_F(TextureMotionTest, TheTankBeltRunsWithTheBodyAndBackwardsWhenItReverses) {
    GameObject* tank = GameObject::Create("Tank");
    tank->AddComponent<BoxCollider>();
    auto* body = tank->AddComponent<Rigidbody>();
    // Without gravity and drag the velocities set below stay constant, which keeps the offset sums
    // exact.
    body->SetUseGravity(false);
    body->SetDrag(0);
    auto* belt = tank->AddComponent<TankBeltControl>();
    belt->body = body;
    belt->beltMaterial = shared;
    belt->speedScale = 0.01f;
    // A nonzero start makes the reset visible; the body is still at rest, so the first step adds
    // nothing of its own.
    shared->SetTextureOffset("_MainTex", {0.7f, 0.3f});
    Step(1);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0, 0)) << "Init resets the offsets";

    body->SetVelocity({0, 0, 10});
    Step(5);
    EXPECT_NEAR(shared->GetTextureOffset("_MainTex").x, 0.5f, 1e-3f) << "per frame: 5 x 0.01 x 10";
    EXPECT_NEAR(shared->GetTextureOffset("_Detail").x, 0.5f, 1e-3f);

    body->SetVelocity({0, 0, -10});
    // Six frames of -0.1 take the offset from 0.5 to -0.1, which wraps to 0.9. The angle above 90
    // degrees is what marks the motion as backwards.
    Step(6);
    EXPECT_GT(belt->angle, 90);
    EXPECT_NEAR(belt->offset.x, 0.9f, 1e-3f) << "backwards past 0 wraps into 0..1";
}

TEST_F(TextureMotionTest, AWheelModelTurnsByItsRpmEachFrameAboutItsAxis) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 50, 0});
    car->AddComponent<BoxCollider>();
    auto* body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    GameObject* w = GameObject::Create("Wheel");
    w->transform()->SetParent(car->transform());
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->SetRadius(0.35f);
    wheel->SetMotorTorque(50);
    GameObject* model = GameObject::Create("WheelModel");
    model->transform()->SetParent(car->transform());
    auto* spin = model->AddComponent<WheelRotationControl>();
    spin->wheelCollider = wheel;
    spin->speedScale = 0.01f;
    // The length of 3 is deliberate input: the later check for length 1 shows that the axis is
    // normalised before use.
    spin->rotationDirection = {3, 0, 0};
    Step(10, 0.02);
    // This must hold before the turn is compared. With an rpm near 0 the expected turn would fall
    // within the 0.05 tolerance, and a model standing still would pass.
    ASSERT_GT(wheel->rpm(), 10) << "a free wheel spins up";
    // The test leaves wheelTransform unset, so the component has to fall back to its own
    // transform.
    EXPECT_EQ(spin->wheelTransform.Get(), model->transform());
    EXPECT_FLOAT_EQ(spin->rotationDirection.Magnitude(), 1);

    Quaternion before = model->transform()->localRotation();
    Step(1, 0.02);
    float turned = Quaternion::Angle(before, model->transform()->localRotation());
    // The turn in degrees is rpm times speedScale for each frame, without the frame time: 100 rpm
    // would give 1 degree.
    EXPECT_NEAR(turned, wheel->rpm() * 0.01f, 0.05f);
}

TEST_F(TextureMotionTest, ThePoliceFlarePulsesToBlueAndBackEndlessly) {
    auto* flare = GameObject::Create("Siren")->AddComponent<LensFlare>();
    flare->SetColor({1, 0, 0, 1});
    auto* pulse = flare->gameObject()->AddComponent<PoliceFlare>();
    pulse->light = flare;
    // One frame runs the component before time is measured, so the pulse starts from the red set
    // above.
    Step(1);
    StepSeconds(PoliceFlare::kPulseSeconds);
    EXPECT_NEAR(flare->color().b, 1, 0.05f);
    EXPECT_NEAR(flare->color().r, 0, 0.05f);
    StepSeconds(PoliceFlare::kPulseSeconds);
    EXPECT_NEAR(flare->color().r, 1, 0.05f) << "back to its own colour";
    StepSeconds(PoliceFlare::kPulseSeconds * 0.5);
    EXPECT_NEAR(flare->color().r, 0.5f, 0.1f) << "eased in and out: halfway at half time";
    // The total is now 13 pulse lengths (1 + 1 + 0.5 + 10.5). An odd count ends on blue, an even
    // one on the flare's own colour.
    StepSeconds(PoliceFlare::kPulseSeconds * 10.5);
    EXPECT_NEAR(flare->color().b, 1, 0.05f) << "still pulsing";

    // It stops with its object.
    Destroy(flare->gameObject());
    // Nothing is read after the destroy, since flare and pulse are gone; the frames only have to
    // run without them.
    Step(2);
}

}  // namespace
