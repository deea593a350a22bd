// The shortcuts for transforms and cameras.

#include "engine/core/core.h"
#include "support/expect_near.h"
#include "tween_test_support.h"

namespace {

using engine::Vector3;
using testing_support::ExpectNear;
namespace Tweens = engine::Tweens;

class TweenShortcutsTest : public tween_testing::TweenFixture {};

TEST_F(TweenShortcutsTest, TransformPlacement) {
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    // With the parent away from the origin, local and world positions differ by 10 on x, so a
    // shortcut that used the wrong space would fail the checks below.
    parent->SetPosition({10, 0, 0});
    engine::Transform* t = engine::GameObject::Create("child")->transform();
    t->SetParent(parent, false);

    // Two tweens on one transform run side by side, because each writes a different property.
    Tweens::LocalMove(t, {0, 2, 0}, 0.5f);
    Tweens::Scale(t, {3, 3, 3}, 0.5f);
    Quarters(2);
    ExpectNear(t->localPosition(), {0, 2, 0});
    ExpectNear(t->position(), {10, 2, 0});
    ExpectNear(t->localScale(), {3, 3, 3});

    // The world target is the origin, so the child's local position has to cancel its parent's: 0
    // - 10 = -10 on x.
    Tweens::Move(t, {0, 0, 0}, 0.5f);
    Quarters(2);
    ExpectNear(t->position(), {0, 0, 0});
    ExpectNear(t->localPosition(), {-10, 0, 0});
}

TEST_F(TweenShortcutsTest, CameraFieldOfView) {
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 68;
    // The start is the camera's field of view of 68, so half way is (68 + 35) / 2 = 51.5. The
    // camera itself is recorded as the tween's target.
    engine::Tween t = Tweens::FieldOfView(camera, 35, 0.5f).SetEase(engine::Ease::Linear);
    EXPECT_EQ(t.target(), camera);
    Quarters();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 51.5f);
    Quarters();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35);
}

TEST_F(TweenShortcutsTest, MissingObjectsAreReported) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // A null object gives an empty handle that tests false, and an error that names the shortcut.
    // A caller can therefore check the handle to see whether a tween was made.
    engine::Tween a = Tweens::LocalMove(nullptr, {1, 1, 1}, 1);
    engine::Tween b = Tweens::FieldOfView(nullptr, 1, 1);
    // The echo is switched back on before the checks, so output from a failure or a later test is
    // not held back.
    engine::Log::SetEchoToStderr(true);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LocalMove: no transform"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FieldOfView: no camera"));
}

}  // namespace
