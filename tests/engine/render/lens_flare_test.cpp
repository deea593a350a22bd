/*
 * Checks that a flare's fade follows whether the camera can see it, and that a render pass records
 * it at the right pixel. StepSeconds moves time on and with it the fade; the pass then collects
 * the flares into the frame's draw list.
 */
#include "engine/render/lens_flare.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_pass.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class LensFlareTest : public testing_support::EngineFixture {};

TEST_F(LensFlareTest, FadesInWhileInViewAndOutWhenItLeaves) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* siren = GameObject::Create("Siren");
    siren->transform()->SetPosition({0, 0, 20});
    auto* flare = siren->AddComponent<LensFlare>();
    flare->SetFadeSpeed(2);
    StepSeconds(0.25);
    EXPECT_NEAR(flare->fade(), 0.5f, 0.05f);
    // 0.75 s in all at speed 2 would make 1.5, but the fade stops at 1.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(flare->fade(), 1);

    siren->transform()->SetPosition({0, 0, -20});
    StepSeconds(0.25);
    EXPECT_NEAR(flare->fade(), 0.5f, 0.05f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(flare->fade(), 0);

    // A layer the camera does not draw hides it too.
    siren->transform()->SetPosition({0, 0, 20});
    // The fade is already 0, so the check is that it stays there: in view, 0.5 s at speed 2 would
    // bring it to 1.
    siren->SetLayer(4);
    FindObjectOfType<Camera>()->cullingMask.value = ~(1u << 4);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(flare->fade(), 0);
}

TEST_F(LensFlareTest, IsPlacedAtItsScreenPointWhenDrawn) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* light = GameObject::Create("Light");
    light->transform()->SetPosition({0, 0, 20});
    auto* flare = light->AddComponent<LensFlare>();
    flare->SetColor({1, 0.5f, 0, 1});
    // The fade starts at 0 and grows with time, so frames must run before the pass.
    StepSeconds(1);
    RenderPass::Run(true);
    const DrawList& frame = RenderPass::Frame();
    ASSERT_EQ(frame.cameras.size(), 1u);
    ASSERT_EQ(frame.cameras[0].flareCount, 1u);
    // The flares of a frame sit in one list; a camera marks its own by first index and count.
    const FlareSprite& sprite = frame.flares[frame.cameras[0].firstFlare];
    Vector3 expected = camera->WorldToScreenPoint({0, 0, 20});
    EXPECT_NEAR(sprite.position.x, expected.x, 0.5f);
    EXPECT_NEAR(sprite.position.y, expected.y, 0.5f);
    EXPECT_GT(sprite.size, 0);
    EXPECT_EQ(sprite.color, Color(1, 0.5f, 0, 1));
}

}  // namespace
