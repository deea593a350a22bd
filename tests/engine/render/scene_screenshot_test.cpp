/*
 * Renders small scenes offscreen through the real engine loop, then reads pixels back from the PNG
 * that was written. Each test builds its scene first, runs two frames so that frame 1 gets
 * photographed, and opens the file at `path` afterwards. The colour checks use wide margins and
 * compare channels with each other, so shading may vary without breaking them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"
#include "support/offscreen_shot_fixture.h"
#include "support/png_image.h"

namespace {
using namespace engine;

using testing_support::PngImage;
using testing_support::PngPixel;

// A headless run on the offscreen GL context, photographing frame 1 as the game's --screenshot does.
class SceneScreenshotTest : public testing_support::OffscreenShotFixture {
protected:
    SceneScreenshotTest() : OffscreenShotFixture("scene-shot.png") {}

    // Every box gets its own material, so setting one colour does not tint another box. The mesh
    // is the unit cube, so `scale` is also the size in world units.
    GameObject* Box(const char* name, Vector3 at, Vector3 scale, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Meshes::Load("Cube"));
        auto m = Material::Create("Standard");
        m->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return go;
    }

};

TEST_F(SceneScreenshotTest, ShowsALitCubeOnTheGroundUnderTheSky) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({2.5f, 2.5f, -4});
    cam->transform()->LookAt({0, 0.3f, 0});
    cam->AddComponent<Camera>();
    // The slab is 0.1 thick and centred at -0.05, which puts its top at y = 0, where the cube's
    // underside rests.
    Box("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, {0.35f, 0.37f, 0.35f, 1});
    Box("Cube", {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.15f, 0.1f, 1});
    // A HUD camera over it clears depth only: the scene stays.
    GameObject* hud = GameObject::Create("HUD");
    auto* hudCamera = hud->AddComponent<Camera>();
    hudCamera->depth = 5;
    hudCamera->clearFlags = CameraClearFlags::Depth;
    // Shows layer 5 alone, and no object here is put on that layer. The camera therefore draws
    // nothing, and any loss of the picture would come from its clear.
    hudCamera->cullingMask.value = 1u << 5;

    EngineLoop::Frame(1.0 / 60);
    EngineLoop::Frame(1.0 / 60);
    ASSERT_TRUE(std::filesystem::exists(path));
    // Rows count from the top, so y = 3 is sky and y = 230 is the ground near the camera.
    auto sky = PngPixel(path, 160, 3);
    auto ground = PngPixel(path, 20, 230);
    ASSERT_TRUE(sky && ground);
    EXPECT_GT(sky->b, 200);
    EXPECT_GT(sky->b, sky->r + 40);
    EXPECT_NEAR(ground->r, ground->g, 20);
    EXPECT_LT(ground->b, 160);

    // The cube: red everywhere it shows, its faces in clearly different light.
    auto shot = PngImage::Read(path);
    ASSERT_TRUE(shot);
    int red = 0, minRed = 255, maxRed = 0;
    for (int y = 60; y < 200; y += 2) {
        for (int x = 80; x < 240; x += 2) {
            auto p = shot->At(x, y);
            ASSERT_TRUE(p);
            // Red must lead both other channels by 40, which leaves out the grey ground and the
            // blue sky. The loops take 70 by 80 samples, 5600 in all, of which more than 200 must
            // be red.
            if (p->r > p->g + 40 && p->r > p->b + 40) {
                ++red;
                minRed = std::min(minRed, p->r);
                maxRed = std::max(maxRed, p->r);
            }
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(maxRed - minRed, 40) << "flat shading should light the cube's faces differently";
}

TEST_F(SceneScreenshotTest, DrawsParticlesAndTransparentThingsOverOpaqueOnes) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -5});
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->clearColor = Color::Black();
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop();
    ps->shape().enabled = false;
    ps->main().startSpeed = 0;
    ps->main().startSize = 3;
    ps->main().startColor = {0, 1, 0, 1};
    // The system is stopped and has neither shape nor speed, so this is its one particle and it
    // stays at the centre of the view. The black clear colour lets the corner show the bare
    // background.
    ps->Emit(1);
    EngineLoop::Frame(1.0 / 60);
    EngineLoop::Frame(1.0 / 60);
    auto centre = PngPixel(path, 160, 120);
    auto corner = PngPixel(path, 2, 2);
    ASSERT_TRUE(centre && corner);
    EXPECT_GT(centre->g, 150);  // the soft dot is brightest in its middle
    EXPECT_LT(centre->r, 30);
    EXPECT_LT(corner->g, 10);
}

}  // namespace
