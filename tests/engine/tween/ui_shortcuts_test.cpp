// The shortcuts for UI elements.

#include "engine/core/core.h"
#include "support/expect_near.h"
#include "tween_test_support.h"

namespace {

using engine::Color;
using engine::Vector2;
namespace Tweens = engine::Tweens;

class UiShortcutsTest : public tween_testing::TweenFixture {};

TEST_F(UiShortcutsTest, RectPlacementAndSize) {
    auto* rect = engine::GameObject::Create("panel")->AddComponent<engine::RectTransform>();
    // Two tweens can run on one rect together because they drive different properties. No ease is
    // set, since just the end values are checked.
    Tweens::AnchorPos(rect, {100, -50}, 0.5f);
    Tweens::SizeDelta(rect, {300, 20}, 0.5f);
    Quarters(2);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 20));
    // The three-component form also drives z, and takes x and y back from (100, -50) to 0.
    Tweens::AnchorPos3D(rect, {0, 0, 5}, 0.25f);
    Quarters();
    testing_support::ExpectNear(rect->anchoredPosition3D(), {0, 0, 5});
    EXPECT_EQ(Tweens::Kill(rect), 0) << "every tween of the rect has ended";
}

TEST_F(UiShortcutsTest, ColourAlphaAndFill) {
    engine::GameObject* go = engine::GameObject::Create("badge");
    auto* image = go->AddComponent<engine::Image>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    image->SetColor(Color(1, 1, 1, 1));
    image->SetFillAmount(0);
    group->SetAlpha(1);
    // Linear eases put the three tweens exactly halfway after one quarter of their 0.5 seconds: 1
    // to 0 gives 0.5 and so does 0 to 1. The colour tween moves alpha along with the other
    // channels.
    Tweens::ColorOf(image, Color(0, 0, 0, 0), 0.5f).SetEase(engine::Ease::Linear);
    Tweens::Fade(group, 0, 0.5f).SetEase(engine::Ease::Linear);
    Tweens::FillAmount(image, 1, 0.5f).SetEase(engine::Ease::Linear);
    Quarters();
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    // The components go away while their tweens still have a quarter second to run, so the next
    // frame has to cope with targets that are gone. Afterwards no tween is left active.
    engine::DestroyImmediate(go);
    Quarters();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UiShortcutsTest, MissingComponentsAreReported) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // A null target gives back an empty handle and logs an error that names the shortcut which was
    // called.
    EXPECT_FALSE(Tweens::Fade(nullptr, 0, 1));
    EXPECT_FALSE(Tweens::ColorOf(nullptr, Color(), 1));
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fade: no canvas group"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ColorOf: no graphic"));
}

}  // namespace
