/*
 * Checks how legacy ease and update values are put onto engine tweens, and how the helpers animate
 * a sprite or a text directly. Settings are read back from the tween's core, effects from the
 * target after stepping past the duration. Null targets give an error and an empty tween, and a
 * target destroyed on the way takes its tween with it.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "ui/tween_addition_extensity.h"

namespace {

using engine::Ease;
using engine::GameObject;

class TweenAdditionExtensityTest : public testing_support::EngineFixture {};

TEST_F(TweenAdditionExtensityTest, LegacyEasesMapByNameAndUnknownOnesAreLinear) {
    struct Case {
        LegacyEaseType legacy;
        Ease expected;
    } cases[] = {
        {LegacyEaseType::Linear, Ease::Linear},          {LegacyEaseType::EaseInSine, Ease::InSine},
        {LegacyEaseType::EaseOutBack, Ease::OutBack},    {LegacyEaseType::EaseInOutBounce, Ease::InOutBounce},
        {LegacyEaseType::EaseOutElastic, Ease::OutElastic}, {LegacyEaseType::AnimationCurve, Ease::Linear},
        {LegacyEaseType::EaseInStrong, Ease::Linear},    {LegacyEaseType::EaseInOutStrong, Ease::Linear},
        {static_cast<LegacyEaseType>(99), Ease::Linear}, {static_cast<LegacyEaseType>(-1), Ease::Linear},
    };
    for (const auto& c : cases) {
        // Getter and setter do nothing; the tween is here just to carry the ease.
        engine::Tween t = engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1);
        TweenAdditionExtensity::SetLegacyEase(t, c.legacy);
        EXPECT_EQ(t.core()->ease, c.expected) << static_cast<int>(c.legacy);
    }
    // Linear is also the fallback, so a code from 1 to 30 that returned it would be one without a
    // mapping.
    for (int code = 1; code <= 30; ++code)
        EXPECT_NE(TweenAdditionExtensity::LegacyEase(static_cast<LegacyEaseType>(code)), Ease::Linear) << code;
}

TEST_F(TweenAdditionExtensityTest, TimeScaleIndependentKeepsRunningAtScaleZeroNormalHalts) {
    float independent = 0, normal = 0;
    auto a = engine::Tweens::To([&] { return independent; }, [&](float v) { independent = v; }, 1, 1);
    auto b = engine::Tweens::To([&] { return normal; }, [&](float v) { normal = v; }, 1, 1);
    TweenAdditionExtensity::SetLegacyUpdate(a, LegacyUpdateType::TimeScaleIndependent);
    TweenAdditionExtensity::SetLegacyUpdate(b, LegacyUpdateType::Normal);
    engine::Time::SetTimeScale(0);
    StepSeconds(0.5);
    // A loose bound, well under the half-way point, so the test does not depend on the exact
    // default ease.
    EXPECT_GT(independent, 0.2f);
    EXPECT_FLOAT_EQ(normal, 0);
    engine::Time::SetTimeScale(1);

    // SetUpdate(true) makes the tween ignore the time scale; changing the update type afterwards
    // must not undo that.
    auto c = engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).SetUpdate(true);
    TweenAdditionExtensity::SetLegacyUpdate(c, LegacyUpdateType::Late);
    EXPECT_EQ(c.core()->updateType, engine::UpdateType::Late);
    EXPECT_TRUE(c.core()->ignoreTimeScale) << "the time-scale setting is kept";
}

TEST_F(TweenAdditionExtensityTest, TextTweenEndsExactlyOnAShorterText) {
    auto* text = GameObject::Create("Label")->AddComponent<engine::TextMesh>();
    // 18 characters shrink to 5, so leftovers of the old text would show at the end.
    text->SetText("A much longer text");
    TweenAdditionExtensity::DoText(text, 0.5f, "Short");
    StepSeconds(0.6);
    EXPECT_EQ(text->text(), "Short");
}

TEST_F(TweenAdditionExtensityTest, SpriteScaleChangesTheSpritesOwnScaleNotTheTransform) {
    GameObject* go = GameObject::Create("Star");
    auto* sprite = go->AddComponent<engine::Sprite2D>();
    TweenAdditionExtensity::DoSpriteScale(sprite, 0.5f, {2, 3, 1});
    TweenAdditionExtensity::DoSpriteColor(sprite, 0.5f, {1, 0, 0, 0.5f});
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(sprite->scale().x, 2);
    EXPECT_FLOAT_EQ(sprite->scale().y, 3);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
}

TEST_F(TweenAdditionExtensityTest, NullTargetsAreReportedAndDestroyedOnesAreLeftAlone) {
    engine::LogCapture log;
    // The two errors are expected and still reach the capture; they are kept off stderr until the
    // calls are done.
    engine::Log::SetEchoToStderr(false);
    EXPECT_FALSE(TweenAdditionExtensity::DoSpriteColor(nullptr, 1, {}));
    EXPECT_FALSE(TweenAdditionExtensity::DoTiledDimensions(nullptr, 1, {}));
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

    GameObject* go = GameObject::Create("Gone");
    auto* sprite = go->AddComponent<engine::Sprite2D>();
    TweenAdditionExtensity::DoSpriteScale(sprite, 1, {2, 2, 2});
    // Two frames run with the sprite alive, so the tween is under way when its target goes.
    Step(2);
    engine::DestroyImmediate(go);
    Step(5);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
