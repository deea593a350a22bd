/*
 * Runs UI tweens over stepped frames and reads back their flags and the transforms, sprites and
 * renderers they drive. The controller tests add and hide the tweens first and then fetch
 * UITweenCtrl, because it caches the tweens active at that moment and later shows, hides and
 * queries them by tweenName. The last two tests drive a colour fade and a scale pulse without the
 * controller.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"
#include "ui/tween_scale2.h"
#include "ui/ui_position_tween.h"
#include "ui/ui_scale_tween.h"
#include "ui/ui_sprite_color_tween.h"
#include "ui/ui_tween_ctrl.h"

namespace {

using engine::GameObject;
using testing_support::ExpectNear;

class PanelTweensTest : public testing_support::EngineFixture {
protected:
    // Ends hidden, 100 units below the show position, so that a following Show has a distance to
    // cover.
    UIPositionTween* Mover(GameObject* go, const std::string& name) {
        auto* t = go->AddComponent<UIPositionTween>();
        t->tweenName = name;
        t->showPosition = {0, 0, 0};
        t->hidePosition = {0, -100, 0};
        t->SetHide();
        return t;
    }
};

TEST_F(PanelTweensTest, ControllerDrivesEveryCachedTweenOfTheNameWithItsOwnDurations) {
    GameObject* panel = GameObject::Create("GameOverPanel");
    UIPositionTween* move = Mover(panel, "GameOver");
    // Set for the hide of the mover alone; the scale tween keeps its default and finishes within
    // 0.55 s.
    move->tweenHideTime = 1.0f;
    auto* scale = panel->AddComponent<UIScaleTween>();
    scale->tweenName = "GameOver";
    scale->showScale = {1, 1, 1};
    scale->hideScale = {0, 0, 0};
    scale->SetHide();
    GameObject* late = GameObject::Create("Late");
    late->SetActive(false);
    UIPositionTween* inactive = Mover(late, "GameOver");

    UITweenCtrl* ctrl = UITweenCtrl::SingTon();
    ASSERT_EQ(ctrl, UITweenCtrl::SingTon());
    EXPECT_EQ(ctrl->gameObject()->name(), "UITweenCtrl");
    // Activated after the cache was taken, so the later Show must not reach it.
    late->SetActive(true);

    ctrl->Show("GameOver");
    EXPECT_TRUE(move->isTweening);
    EXPECT_TRUE(scale->isTweening);
    EXPECT_FALSE(inactive->isTweening) << "inactive when the cache was taken";
    EXPECT_TRUE(ctrl->GetIsTweening("GameOver"));
    StepSeconds(0.55);
    EXPECT_FALSE(ctrl->GetIsTweening("GameOver"));
    ExpectNear(panel->transform()->localPosition(), {0, 0, 0});
    ExpectNear(panel->transform()->localScale(), {1, 1, 1});

    ctrl->Hide("GameOver");
    StepSeconds(0.55);
    EXPECT_TRUE(move->isTweening) << "hiding takes 1 s";
    EXPECT_FALSE(scale->isTweening);
    // 0.55 + 0.5 = 1.05 s, just past the mover's 1 s hide.
    StepSeconds(0.5);
    EXPECT_FALSE(ctrl->GetIsTweening("GameOver"));
    ctrl->Show("NoSuchName");
}

TEST_F(PanelTweensTest, DelayCountsAsTweeningAndSetHideMidShowKeepsTheFlag) {
    GameObject* panel = GameObject::Create("Pause");
    UIPositionTween* move = Mover(panel, "Pause");
    move->showDelayTime = 0.5f;
    UITweenCtrl* ctrl = UITweenCtrl::SingTon();
    ctrl->Show("Pause");
    StepSeconds(0.3);
    EXPECT_TRUE(ctrl->GetIsTweening("Pause")) << "also during the delay";
    // 0.8 s after Show, less the 0.5 s delay, the move itself is 0.3 s in and still unfinished.
    StepSeconds(0.5);
    ctrl->SetHide("Pause");
    ExpectNear(panel->transform()->localPosition(), {0, -100, 0});
    EXPECT_TRUE(move->isTweening) << "instant operations leave the flag";
    StepSeconds(1);
    ExpectNear(panel->transform()->localPosition(), {0, -100, 0});  // the show was killed
}

TEST_F(PanelTweensTest, AnEmptyNameDrivesTheUnnamedTweensAndDestroyedOnesAreSkipped) {
    GameObject* a = GameObject::Create("A");
    UIPositionTween* unnamed = Mover(a, "");
    GameObject* b = GameObject::Create("B");
    Mover(b, "");
    UITweenCtrl* ctrl = UITweenCtrl::SingTon();
    // Destroyed after the controller cached it, so Show meets a dead entry and has to step over
    // it.
    engine::DestroyImmediate(b);
    ctrl->Show("");
    EXPECT_TRUE(unnamed->isTweening);
}

TEST_F(PanelTweensTest, ColourFadeToZeroSwitchesTheRendererOffButSetHideDoesNot) {
    GameObject* go = GameObject::Create("Badge");
    go->AddComponent<engine::Sprite2D>();
    auto* fade = go->AddComponent<UISpriteColorTween>();
    fade->hideColor = {1, 1, 1, 0};
    fade->tweenHideTime = 0.2f;
    fade->Awake();
    fade->Hide();
    StepSeconds(0.3);
    ASSERT_NE(fade->sprite->renderer(), nullptr);
    EXPECT_FALSE(fade->sprite->renderer()->enabled());
    // Writes the same alpha of 0 as the fade, yet turns the renderer back on.
    fade->SetHide();
    EXPECT_TRUE(fade->sprite->renderer()->enabled());
    EXPECT_FLOAT_EQ(fade->sprite->color().a, 0);
}

TEST_F(PanelTweensTest, ScalePulseKeepsRunningWithTheTimeScaleAtZero) {
    GameObject* go = GameObject::Create("Star");
    go->AddComponent<TweenScale2>();
    engine::Time::SetTimeScale(0);
    // Half of the 0.5 s rise from 1 to 2.
    StepSeconds(0.25);
    float mid = go->transform()->localScale().x;
    EXPECT_GT(mid, 1.3f);
    StepSeconds(0.25);
    EXPECT_NEAR(go->transform()->localScale().x, 2, 0.05f) << "relative: s to s + 1";
    StepSeconds(0.5);
    EXPECT_NEAR(go->transform()->localScale().x, 1, 0.05f) << "and back (yoyo)";
    // The time scale is shared by the whole engine, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

}  // namespace
