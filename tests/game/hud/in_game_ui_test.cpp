#include <gtest/gtest.h>

#include "game/support/level_scene.h"
#include "game/traffic/traffic_test.h"
#include "support/engine_fixture.h"
#include "ui/widget_tween.h"

namespace {

class InGameUITest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
};

// The traffic manager asks for the mask by name when the level starts; the mask waits inactive.
TEST_F(InGameUITest, TheLevelStartShowsTheBlackMask) {
    auto s = game_testing::LevelScene::Make();
    auto* mask = engine::GameObject::Create("BlackMask")->AddComponent<Lumisk::Widget::UITween>();
    mask->tweenType = Lumisk::Widget::UITweenType::uiScale;
    mask->showStartScale = {1, 1, 1};
    mask->showTargetScale = {0, 0, 0};
    mask->showTime = 1;
    mask->gameObject()->SetActive(false);
    s.ui->blackMask = mask;
    engine::GameObject::Create("TrafficTest")->AddComponent<TrafficTest>();
    Step();
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_TRUE(mask->isTweening);
    StepSeconds(1.1);
    EXPECT_FALSE(mask->isTweening);
    EXPECT_EQ(mask->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(InGameUITest, TheTimerShowsSecondsWithAnS) {
    auto s = game_testing::LevelScene::Make();
    s.ui->timeTxt = engine::GameObject::Create("Timer")->AddComponent<engine::TextMesh>();
    s.ui->SetTime(65);
    EXPECT_EQ(s.ui->timeTxt->text(), "65s");
}

}  // namespace
