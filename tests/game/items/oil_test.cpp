/*
 * Follows one oil slick from its drop to its removal: it grows to scale 10 while turning opaque,
 * lies still, then fades and disappears. MakeSlick sets slick and, on request, renderer, and the
 * tests sample colour, scale and existence on either side of each change. Colour and Scale read
 * through those pointers, so call them only after MakeSlick and while the slick exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/items/oil.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

// A slick as the police car drops it: named "Oil", flat at 0.1, its renderer on the material that
// every slick of the template shares.
class OilTest : public testing_support::EngineFixture {
protected:
    // Without a renderer the field stays null, so Colour must not be called in that case.
    engine::GameObject* MakeSlick(bool withRenderer = true) {
        auto* go = engine::GameObject::Create("Oil");
        go->transform()->SetPositionAndRotation({4, 0.1f, -2}, engine::Quaternion::Euler(90, 0, 0));
        if (withRenderer) {
            go->AddComponent<engine::MeshFilter>();
            renderer = go->AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(shared);
        }
        slick = go->AddComponent<OIL>();
        return go;
    }
    engine::Color Colour() const { return renderer->material()->color(); }
    float Scale() const { return slick->transform()->localScale().x; }
    bool Exists() const { return engine::GameObject::Find("Oil") != nullptr; }

    std::shared_ptr<engine::Material> shared = [] {
        auto m = engine::Material::Create("Unlit/Transparent");
        // A colour far from white, so that both the slick's own white and any change leaking into
        // the shared material would show.
        m->SetColor({0.2f, 0.3f, 0.4f, 1});
        return m;
    }();
    engine::MeshRenderer* renderer = nullptr;
    OIL* slick = nullptr;
};

TEST_F(OilTest, ASlickSpreadsFastLiesFiveSecondsThenFadesAndIsGoneAtFiveAndAHalf) {
    MakeSlick();
    Step();
    EXPECT_LT(Colour().a, 0.5f) << "shows itself from clear";

    StepSeconds(0.25);
    // An out-expo ease has covered nearly all of the way at half its time.
    EXPECT_GT(Scale(), 9);
    EXPECT_GT(Colour().a, 0.9f);
    EXPECT_FLOAT_EQ(Colour().r, 1) << "white, whatever the template's colour";
    EXPECT_FLOAT_EQ(Colour().b, 1);

    StepSeconds(0.3);
    testing_support::ExpectNear(slick->transform()->localScale(), {10, 10, 10});
    EXPECT_FLOAT_EQ(Colour().a, 1);

    StepSeconds(4.3);  // 4.85 s
    ASSERT_TRUE(Exists());
    EXPECT_FLOAT_EQ(Colour().a, 1);

    // The fade runs from 5 s to 5.5 s, so half of the alpha is left here; the tolerance covers the
    // extra frame stepped at the beginning.
    StepSeconds(0.4);  // 5.25 s: half faded, linearly
    EXPECT_NEAR(Colour().a, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(Colour().r, 1);
    testing_support::ExpectNear(slick->transform()->localScale(), {10, 10, 10});
    testing_support::ExpectNear(slick->transform()->position(), {4, 0.1f, -2});

    // Samples at about 5.4 s and 5.55 s, either side of the removal.
    StepSeconds(0.15);
    EXPECT_TRUE(Exists());
    StepSeconds(0.15);
    EXPECT_FALSE(Exists());
    EXPECT_EQ(shared->color(), (engine::Color{0.2f, 0.3f, 0.4f, 1})) << "the template's material is not touched";
}

TEST_F(OilTest, ASlickWithoutARendererStillSpreadsAndKeepsItsLifetime) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    MakeSlick(false);
    // Set before the first frame. The slick now lies for one second and is gone half a second
    // later, between the samples at 1.4 s and 1.6 s.
    slick->overTime = 1;
    StepSeconds(0.6);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "renderer"));
    EXPECT_NEAR(Scale(), 10, 1e-3f);
    StepSeconds(0.8);  // 1.4 s
    EXPECT_TRUE(Exists());
    StepSeconds(0.2);
    EXPECT_FALSE(Exists());
}

}  // namespace
