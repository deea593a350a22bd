/*
 * Loads a scene and drives its panel tween by stepping the test clock, reading position and
 * opacity at chosen moments. The first test follows the show that starts by itself, the second
 * hides the panel by name once that show is over. Both rely on the fixture's set-up having found
 * the panel and its canvas group.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/widget_tween.h"

namespace {

using engine::GameObject;

// The real demo scene: the "Pause" panel slides up from y -420 and fades in over 1 s, 0.25 s in.
class PanelDemoSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadScene("PanelDemo"));
        Step(2);  // the load, then the first frame of its components
        GameObject* go = GameObject::Find("PausePanel");
        ASSERT_NE(go, nullptr);
        panel = go->GetComponent<engine::RectTransform>();
        group = go->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(group, nullptr);
    }
    float Y() const { return panel->anchoredPosition().y; }
    engine::RectTransform* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(PanelDemoSceneTest, ShowTweenMovesThePanelFromStartThroughMiddleToEnd) {
    EXPECT_FLOAT_EQ(Y(), -420) << "at the show-start pose before the show";
    EXPECT_NEAR(group->alpha(), 0.35f, 1e-4f);
    EXPECT_EQ(Lumisk::Widget::UITween::totalTweenList().size(), 2u);

    // Half of the movement after the delay: -420 / 2 = -210, and 0.35 + 0.65 / 2 = 0.675.
    StepSeconds(0.25 + 0.5);
    EXPECT_NEAR(Y(), -210, 15) << "half way";
    EXPECT_NEAR(group->alpha(), 0.675f, 0.05f);
    EXPECT_TRUE(Lumisk::Widget::UITween::GetIsTweening("Pause"));

    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(Lumisk::Widget::UITween::GetIsTweening("Pause"));
}

TEST_F(PanelDemoSceneTest, HidingByNameSlidesItBackDown) {
    // Longer than delay and show together, 1.25 s, so the hide starts from the end pose.
    StepSeconds(1.5);
    Lumisk::Widget::UITween::HideTween("Pause", false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Y(), -420);
    EXPECT_NEAR(group->alpha(), 0.35f, 1e-4f);
}

}  // namespace
