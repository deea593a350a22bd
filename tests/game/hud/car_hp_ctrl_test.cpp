/*
 * Drives a CarHpCtrl through SetHp and simulated time, then reads the sprite it controls: its x
 * scale for the length, its colour for the health band, and a zero scale for hidden. The first
 * fixture leaves the component without a target, so the bar's own state can be checked alone. The
 * second adds a car, a level scene and two cameras to check where the bar is placed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/hud/car_hp_ctrl.h"
#include "game/hud/in_game_ui.h"
#include "game/support/level_scene.h"
#include "hud_cameras.h"
#include "support/engine_fixture.h"

namespace {

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};
const engine::Color kRed{1, 0, 0, 1};

class CarHpCtrlTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* barObject = engine::GameObject::Create("Bar");
        bar = barObject->AddComponent<engine::Sprite2D>();
        bar->SetCollection("hud");
        bar->SetSprite("bar");
        bar->SetColor(engine::Color::White());
        hp = engine::GameObject::Create("HpCtrl")->AddComponent<CarHpCtrl>();
        hp->hpsprite = bar;
        // The sprite is assigned before this step, so the component already has it when it starts;
        // the first test relies on that for the green, hidden bar.
        Step();
    }
    float Length() const { return bar->transform()->localScale().x; }

    engine::Sprite2D* bar = nullptr;
    CarHpCtrl* hp = nullptr;
};

TEST_F(CarHpCtrlTest, TheBarStartsGreenAndHidden) {
    EXPECT_EQ(bar->color(), kGreen);
    EXPECT_FALSE(hp->isShow);
    EXPECT_EQ(bar->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(CarHpCtrlTest, LengthAndColourFollowTheFraction) {
    struct Case {
        float hp;
        float length;
        engine::Color color;
    };
    // The limits belong to the lower band: 0.75 is green but exactly 0.7 is yellow, and 0.31 is
    // yellow but exactly 0.3 is red. Changing a comparison from > to >= would break these rows.
    const Case cases[] = {
        {1, 1, kGreen},      {0.75f, 0.75f, kGreen}, {0.7f, 0.7f, kYellow}, {0.31f, 0.31f, kYellow},
        {0.3f, 0.3f, kRed},  {0.05f, 0.05f, kRed},
    };
    for (const Case& c : cases) {
        hp->SetHp(c.hp);
        EXPECT_FLOAT_EQ(Length(), c.length) << c.hp;
        EXPECT_FLOAT_EQ(bar->transform()->localScale().y, 1) << c.hp;
        EXPECT_EQ(bar->color(), c.color) << c.hp;
    }
}

// -0.2 is cut to length 0, yet the bar keeps the yellow of 0.5 and does not turn red as it does at
// 0.05. Setting 0 also counts as a change, so the component still reports itself as shown.
TEST_F(CarHpCtrlTest, AnEmptyBarKeepsTheColourItHad) {
    hp->SetHp(0.5f);
    hp->SetHp(-0.2f);
    EXPECT_FLOAT_EQ(Length(), 0);
    EXPECT_EQ(bar->color(), kYellow);
    hp->SetHp(0);
    EXPECT_EQ(bar->color(), kYellow);
    EXPECT_TRUE(hp->isShow);
}

// A fraction from a car with no health to lose must not spread into the bar's transform.
TEST_F(CarHpCtrlTest, ANonNumberIsReportedAndLeavesTheBarAsItWas) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    hp->SetHp(0.5f);
    hp->SetHp(std::nanf(""));
    hp->SetHp(std::numeric_limits<float>::infinity());
    engine::Log::SetEchoToStderr(true);
    EXPECT_FLOAT_EQ(Length(), 0.5f);
    EXPECT_EQ(bar->color(), kYellow);
    EXPECT_FLOAT_EQ(hp->shownHp, 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
}

TEST_F(CarHpCtrlTest, ASecondChangeKeepsTheBarUpForTheFullTimeAfterIt) {
    hp->SetHp(0.9f);
    StepSeconds(1.5);
    hp->SetHp(0.8f);
    StepSeconds(1.9);  // 3.4 s in: past the first change's 2 s
    EXPECT_TRUE(hp->isShow);
    EXPECT_FLOAT_EQ(Length(), 0.8f);
    // The second change came at 1.5 s, so its two seconds end at 3.5 s; this step reaches 3.6 s.
    StepSeconds(0.2);
    EXPECT_FALSE(hp->isShow);
    EXPECT_EQ(bar->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(bar->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    StepSeconds(1);
    EXPECT_EQ(bar->transform()->localScale(), (engine::Vector3{0, 0, 0})) << "stays hidden";
}

// The shown state and its timer must run without a sprite, so a null hpsprite may skip the drawing
// but not the countdown.
TEST_F(CarHpCtrlTest, WithoutABarTheStateStillRuns) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<CarHpCtrl>();
    Step();
    bare->SetHp(0.4f);
    EXPECT_TRUE(bare->isShow);
    StepSeconds(2.1);
    EXPECT_FALSE(bare->isShow);
}

class PinnedBarTest : public testing_support::EngineFixture {};

// While shown the bar rides over its car the way ShowSceneUI places HUD elements.
TEST_F(PinnedBarTest, TheShownBarIsPinnedOverItsCar) {
    auto s = game_testing::LevelScene::Make();
    auto cams = hud_testing::HudCameras::Make();
    s.ui->uicamera = cams.hud;
    auto* car = engine::GameObject::Create("Car")->transform();
    car->SetPosition({1, 0, 12});
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Sprite2D>();
    auto* hp = engine::GameObject::Create("HpCtrl")->AddComponent<CarHpCtrl>();
    hp->hpsprite = bar;
    hp->target = car;
    hp->offset = {0, 2, 0};
    Step();
    hp->SetHp(0.6f);
    // SetHp shows the bar; the frame after it gives the component the chance to place it over the
    // target.
    Step();
    auto* probe = engine::GameObject::Create("Probe")->transform();
    // The probe gets its place straight from ShowSceneUI with the same car and offset, so both
    // positions must match exactly.
    s.ui->ShowSceneUI(car, probe, {0, 2, 0});
    EXPECT_EQ(bar->transform()->position(), probe->position());
    EXPECT_TRUE(cams.HudSees(bar->transform()->position()));
    // At depth 12 half the 60 degree view is 12 * 0.57735 = 6.93 high. A point 2 up is 0.289 of
    // that, and 0.289 of the HUD's 5 units is 1.44, so y comes to about -998.56.
    EXPECT_NEAR(bar->transform()->position().y, hud_testing::HudCameras::kHudEye.y + 5 * 2 / (12 * 0.57735f), 0.01f);
}

}  // namespace
