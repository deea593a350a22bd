/*
 * Renders three cubes with the Standard material and judges them by single pixels read back from
 * the fixture's picture. Body() builds a cube with a ChangeColor on it, one frame lets those
 * components start, HitEffect and SetHurt then change two of them, and a second frame draws the
 * result. The untouched cube is the reference the wrecked one is compared with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"
#include "game/hud/change_color.h"
#include "support/offscreen_shot_fixture.h"
#include "support/png_image.h"

namespace {
using namespace engine;
using testing_support::PngPixel;

// Three red car bodies photographed on the offscreen GL context: as they are, in a hit's white
// flash, and fully wrecked.
class CarBodyLookTest : public testing_support::OffscreenShotFixture {
protected:
    CarBodyLookTest() : OffscreenShotFixture("body-look.png") {}

    ChangeColor* Body(const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        go->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Cube());
        auto m = Material::Create("Standard");
        m->SetColor({0.9f, 0.1f, 0.1f, 1});
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return go->AddComponent<ChangeColor>();
    }

};

TEST_F(CarBodyLookTest, FlashAndDamageShowOnTheLitBody) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -6});
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->clearColor = Color::Black();
    Body("Plain", 0);
    ChangeColor* flashed = Body("Flashed", -2);
    ChangeColor* wrecked = Body("Wrecked", 2);
    // SetHurt needs at least one damage mesh to darken the body; with an empty list the blend
    // stays at 0. The same cube is used, so the outline does not change.
    wrecked->carHitMesh = {Mesh::Cube()};
    EngineLoop::Frame(1.0 / 60);  // the bodies take their own materials at start
    flashed->HitEffect();
    wrecked->SetHurt(1);
    EngineLoop::Frame(1.0 / 60);

    // The samples lie 69 pixels apart on one row, matching bodies at x = -2, 0 and 2; moving a
    // body or the camera means choosing new pixels.
    auto flash = PngPixel(path, 91, 120), plain = PngPixel(path, 160, 120), wreck = PngPixel(path, 229, 120);
    ASSERT_TRUE(flash && plain && wreck);
    EXPECT_GT(plain->r, plain->g + 40) << "red as painted";
    EXPECT_GT(flash->r, 245);
    EXPECT_GT(flash->g, 245);
    EXPECT_GT(flash->b, 245);
    EXPECT_LT(wreck->r, plain->r * 0.6) << "scorched darker";
    EXPECT_GT(wreck->r, 0) << "darkened, not blacked out";
}

}  // namespace
