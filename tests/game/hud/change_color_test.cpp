/*
 * Checks ChangeColor through the three things it alters: properties of its own material copy, the
 * mesh in the MeshFilter, and the renderer's enabled flag. The fixture builds a body whose
 * renderer starts on a shared material and steps once so the component can take its own. HitEffect
 * and ReSetEffect then play out over stepped time, while SetHurt is checked straight after the
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <vector>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/hud/change_color.h"
#include "support/engine_fixture.h"

namespace {

class ChangeColorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Body");
        filter = go->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(intact);
        body = go->AddComponent<engine::MeshRenderer>();
        body->SetSharedMaterial(shared);
        look = go->AddComponent<ChangeColor>();
        Step();
    }
    // Reads the component's own material, which exists once SetUp has stepped; the shared one
    // would not show the changes.
    float Float(const char* property) const { return look->myMaterial->GetFloat(property); }

    std::shared_ptr<engine::Mesh> intact = engine::Mesh::Cube();
    std::vector<std::shared_ptr<engine::Mesh>> damaged = {engine::Mesh::Sphere(), engine::Mesh::Cylinder(),
                                                          engine::Mesh::Capsule()};
    std::shared_ptr<engine::Material> shared = engine::Material::Create("Diffuse");
    engine::MeshFilter* filter = nullptr;
    engine::MeshRenderer* body = nullptr;
    ChangeColor* look = nullptr;
};

TEST_F(ChangeColorTest, TheLookChangesOnlyThisCarsMaterial) {
    ASSERT_TRUE(look->myMaterial);
    EXPECT_NE(look->myMaterial, shared);
    look->HitEffect();
    EXPECT_FLOAT_EQ(shared->GetFloat("_white"), 0);
}

// The two samples, at 0.08 s and 0.12 s, lie either side of the 0.1 s limit with at least a frame
// to spare.
TEST_F(ChangeColorTest, AHitFlashesWhiteForATenthOfASecond) {
    look->HitEffect();
    EXPECT_FLOAT_EQ(Float("_white"), 1);
    StepSeconds(0.08);
    EXPECT_FLOAT_EQ(Float("_white"), 1);
    StepSeconds(0.04);
    EXPECT_FLOAT_EQ(Float("_white"), 0);
}

// The wanted mesh depends on the damage but is held to the last one present: 0.81 picks index 2 of
// three meshes and index 1 of two. Exactly 0.2 still leaves the body intact, while 0.21 picks the
// first mesh. The blend is the damage cut to 0..1, so 1.7 gives 1 and -0.5 gives 0.
TEST_F(ChangeColorTest, DamagePicksTheMeshAmongThoseThereAre) {
    struct Case {
        float hurt;
        std::size_t meshes;
        int expected;  // index into 'damaged', -1 for the intact body
        float blend;
    };
    const Case cases[] = {
        {0.6f, 2, 1, 0.6f},  {0.6f, 1, 0, 0.6f}, {0.2f, 3, -1, 0.2f}, {0.21f, 3, 0, 0.21f},
        {0.5f, 3, 0, 0.5f},  {0.81f, 3, 2, 0.81f}, {0.81f, 2, 1, 0.81f}, {1.7f, 3, 2, 1},
        {-0.5f, 3, -1, 0},
    };
    for (const Case& c : cases) {
        // The filter still holds the mesh of the case before; without this a case that expects the
        // intact body would find a damaged one.
        filter->SetSharedMesh(intact);
        look->carHitMesh.assign(damaged.begin(), damaged.begin() + static_cast<long>(c.meshes));
        look->SetHurt(c.hurt);
        auto want = c.expected < 0 ? intact : damaged[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(filter->sharedMesh(), want) << c.hurt << " with " << c.meshes;
        EXPECT_FLOAT_EQ(Float("_a"), c.blend) << c.hurt;
    }
}

// An empty mesh list turns SetHurt off altogether: the blend stays at 0 too, even for damage of
// 0.9.
TEST_F(ChangeColorTest, WithoutDamageMeshesTheBodyStaysAsItIs) {
    look->SetHurt(0.9f);
    EXPECT_EQ(filter->sharedMesh(), intact);
    EXPECT_FLOAT_EQ(Float("_a"), 0);
}

TEST_F(ChangeColorTest, ANonNumberDamageIsReportedAndLeavesTheBodyAsItWas) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    look->carHitMesh = damaged;
    look->SetHurt(0.6f);
    look->SetHurt(std::nanf(""));
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(filter->sharedMesh(), damaged[1]);
    EXPECT_FLOAT_EQ(Float("_a"), 0.6f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
}

// Eight off-on blinks a tenth of a second apart, starting 0.1 s after the call: 1.7 s in all.
TEST_F(ChangeColorTest, TheResetBlinksEightTimes) {
    look->ReSetEffect();
    EXPECT_EQ(look->flashTimes, ChangeColor::kBlinks);
    int offs = 0;
    bool wasOn = true;
    double lastChange = 0;
    for (int frame = 1; frame <= 120; ++frame) {  // two seconds
        Step();
        // Counts changes of the flag, not frames spent off. The renderer goes off at 0.1, 0.3 and
        // so on to 1.5 s, eight times, and comes back for good at 1.6 s.
        if (body->enabled() != wasOn) {
            wasOn = body->enabled();
            if (!wasOn) ++offs;
            lastChange = frame / 60.0;
        }
    }
    EXPECT_EQ(offs, 8);
    EXPECT_TRUE(body->enabled());
    EXPECT_NEAR(lastChange, 1.6, 0.02);
    EXPECT_EQ(look->flashTimes, 0);
}

TEST_F(ChangeColorTest, AResetWhileBlinkingStartsOverVisible) {
    look->ReSetEffect();
    // 0.55 s falls between the off at 0.5 s and the on at 0.6 s, so the second reset meets a
    // hidden body and must show it at once.
    StepSeconds(0.55);
    ASSERT_FALSE(body->enabled());
    look->ReSetEffect();
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(look->flashTimes, ChangeColor::kBlinks);
    StepSeconds(1.75);
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(look->flashTimes, 0);
}

// The blink count must still run down to 0 with no renderer to switch, and SetHurt must cope with
// meshes to choose from but no filter to put them in.
TEST_F(ChangeColorTest, ABodyWithoutRendererOrMeshIsHarmless) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ChangeColor>();
    Step();
    bare->HitEffect();
    bare->carHitMesh = damaged;
    bare->SetHurt(0.9f);
    bare->ReSetEffect();
    StepSeconds(2);
    EXPECT_EQ(bare->flashTimes, 0);
}

}  // namespace
