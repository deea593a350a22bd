/*
 * Plays a mouse-driven touch on a CarUICtrl and reads back its deflection, its angle, the knob's
 * place and the arrow's turn. Touch() turns pad units into a HUD point, projects that to the
 * screen and holds button 0 while frames run; Release() lets the button go and runs more. Mouse
 * state persists between calls, so a second Touch() without a Release() is a drag.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/hud/car_ui_ctrl.h"
#include "support/engine_fixture.h"

namespace {

// A joystick at (2, 0) on a HUD seen by an orthographic camera; the pad is drawn at a tenth of its
// own units, so its range of 10 is one unit on the HUD and its 20-unit box two.
class CarUICtrlTest : public testing_support::EngineFixture {
protected:
    // Away from the HUD's origin, so a touch measured from the origin and not from the pad would
    // give wrong deflections.
    static constexpr engine::Vector3 kCentre{2, 0, 0};

    void SetUp() override {
        EngineFixture::SetUp();
        auto* eye = engine::GameObject::Create("HUDCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;

        auto* pad = engine::GameObject::Create("Joystick");
        pad->transform()->SetPosition(kCentre);
        pad->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
        pad->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 1});
        pad->AddComponent<engine::UIItem>();
        stick = pad->AddComponent<CarUICtrl>();
        knob = MakeSprite("Knob", pad->transform());
        arrow = MakeSprite("Arrow", pad->transform());
        stick->touchPoint = knob;
        stick->touchDir = arrow;
        // This alpha is the resting value the knob must return to after a release, and it is set
        // before the first step.
        knob->SetColor({1, 1, 1, 0.5f});
        Step();
    }
    engine::Sprite2D* MakeSprite(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        return go->AddComponent<engine::Sprite2D>();
    }
    engine::Vector2 Screen(engine::Vector3 hud) const {
        engine::Vector3 s = camera->WorldToScreenPoint(hud);
        return {s.x, s.y};
    }
    // Touch at an offset from the centre, in the pad's own units.
    void Touch(float x, float y, int frames = 1) {
        // The factor 0.1 repeats the pad's local scale from SetUp; change one and the other must
        // follow.
        engine::Input::SetMousePosition(Screen(kCentre + engine::Vector3{x, y, 0} * 0.1f));
        engine::Input::SetMouseButton(0, true);
        Step(frames);
    }
    void Release(int frames = 1) {
        engine::Input::SetMouseButton(0, false);
        Step(frames);
    }
    // Local to the pad, hence in its units: a touch at 3 reads as 3 here although it is 0.3 on the
    // HUD.
    engine::Vector3 Knob() const { return knob->transform()->localPosition(); }

    engine::Camera* camera = nullptr;
    CarUICtrl* stick = nullptr;
    engine::Sprite2D* knob = nullptr;
    engine::Sprite2D* arrow = nullptr;
};

// The offset (3, 4) is 5 long, half the range of 10, so input is 0.5 and the axes are 3 / 10 and 4
// / 10.
TEST_F(CarUICtrlTest, ATouchInsideTheRangeGivesItsShareOfDeflection) {
    Touch(3, 4, 2);
    EXPECT_TRUE(stick->isTouch);
    EXPECT_NEAR(stick->input, 0.5f, 1e-3f);
    EXPECT_NEAR(stick->xinput, 0.3f, 1e-3f);
    EXPECT_NEAR(stick->yinput, 0.4f, 1e-3f);
    EXPECT_NEAR(Knob().x, 3, 1e-3f);
    EXPECT_NEAR(Knob().y, 4, 1e-3f);
    EXPECT_FLOAT_EQ(Knob().z, -0.15f);
}

// Dragging off the pad's box ends the item's press but not the steering: only the release does.
TEST_F(CarUICtrlTest, ATouchBeyondTheRangeHoldsTheKnobOnTheRim) {
    // The press has to begin on the pad. The box reaches 10 units from the centre, so a first
    // touch at 15 would miss it.
    Touch(0, 0);
    Touch(15, 0, 2);
    EXPECT_TRUE(stick->isTouch) << "still held though off the pad";
    EXPECT_FLOAT_EQ(stick->input, 1);
    EXPECT_FLOAT_EQ(stick->xinput, 1);
    EXPECT_NEAR(stick->yinput, 0, 1e-4f);
    EXPECT_NEAR(Knob().x, 10, 1e-3f);
    EXPECT_NEAR(Knob().y, 0, 1e-3f);
    EXPECT_NEAR(stick->angle, 270, 1e-2f) << "the right half counts from 360 down";

    // (-9, -12) is 15 long and is cut to 10, giving (-6, -8) and so -0.6 and -0.8. The angle
    // counts from straight up through the left: 180 less atan(9 / 12), which is 36.87, makes
    // 143.13.
    Touch(-9, -12, 2);
    EXPECT_FLOAT_EQ(stick->input, 1);
    EXPECT_NEAR(stick->xinput, -0.6f, 1e-3f);
    EXPECT_NEAR(stick->yinput, -0.8f, 1e-3f);
    EXPECT_NEAR(stick->angle, 180 - 36.87f, 0.01f);
}

TEST_F(CarUICtrlTest, TheArrowTurnsTowardsTheTouch) {
    // The arrow turns over time, so two seconds of frames are needed before it is within half a
    // degree.
    Touch(-5, 0, 120);  // left: 90 degrees
    EXPECT_NEAR(stick->angle, 90, 1e-2f);
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 90, 0.5f);
    engine::Vector3 pointing = arrow->transform()->localRotation() * engine::Vector3::Up();
    EXPECT_NEAR(pointing.x, -1, 0.01f) << "the arrow's tip points at the knob";
    Release(120);
    EXPECT_EQ(arrow->transform()->localRotation(), engine::Quaternion::Identity());
}

TEST_F(CarUICtrlTest, LetGoTheKnobSlidesHomeAndFades) {
    // (6, 8) is exactly 10 long, so the knob rests on the rim; thirty frames are enough for its
    // alpha to climb from 0.5 to 0.8.
    Touch(6, 8, 30);
    EXPECT_NEAR(knob->color().a, 0.8f, 1e-4f) << "brightens while held";
    Release(2);  // the release reaches the pad after that frame's Update
    EXPECT_FALSE(stick->isTouch);
    EXPECT_FLOAT_EQ(stick->input, 0);
    EXPECT_FLOAT_EQ(stick->xinput, 0);
    EXPECT_FLOAT_EQ(stick->yinput, 0);
    EXPECT_LT(Knob().x, 6);
    EXPECT_GT(Knob().x, 0) << "slides, does not jump";
    Step(60);
    EXPECT_NEAR(Knob().x, 0, 1e-3f);
    EXPECT_NEAR(Knob().y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(Knob().z, -0.15f);
    EXPECT_NEAR(knob->color().a, 0.5f, 1e-4f) << "dims back";
}

}  // namespace
