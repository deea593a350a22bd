// Frames photographed offscreen: the panel over the city, the city by night, each screen effect
// and the depth-of-field focus. Skipped where the machine has no offscreen GL context.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/core.h"
#include "engine/editor/dev_panel.h"
#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/material.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"
#include "support/png_image.h"
#include "tools/effects/advanced_ca.h"
#include "tools/effects/dynamic_dof.h"
#include "tools/effects/vintage.h"
#include "tools/panel/dev_capture.h"
#include "tools/panel/overlay_section.h"
#include "tools/replacement/material_replace.h"

namespace {

using namespace engine;
using testing_support::PngImage;

// How much two pictures of the same size differ: the mean of the channel differences.
double Difference(const PngImage& a, const PngImage& b) {
    double sum = 0;
    int n = 0;
    // Sampling every fourth pixel both ways reads about one in sixteen. A pixel missing from
    // either picture is left out of both the sum and the count.
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4) {
            auto p = a.At(x, y), q = b.At(x, y);
            if (!p || !q) continue;
            sum += std::abs(p->r - q->r) + std::abs(p->g - q->g) + std::abs(p->b - q->b);
            ++n;
        }
    // There are three channels to a sample, so a single sample off by (30, 0, 0) gives 10. With no
    // shared sample the result is 0, the same as for equal pictures, so callers make sure of both
    // pictures first.
    return n ? sum / (3.0 * n) : 0;
}

class ScreenshotsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // These switches are static and outlive the test, so they are put back here, before the
        // fixture's own TearDown runs.
        DevPanel::Select(nullptr);
        DevPanel::Enable(false);
        Application::SetDevelopmentMode(false);
        EngineFixture::TearDown();
    }
    // A fresh offscreen session photographing frame 3 of what 'build' makes; the picture, or
    // nothing where no offscreen context exists.
    template <typename Build>
    std::optional<PngImage> Shot(const std::string& name, Build&& build) {
        std::string path = shots.File(name + ".png");
        // The restart begins a new session, so development mode is set and the scene built after
        // it. Without a context nothing is returned, and the first Shot of a test turns that into
        // a skip.
        if (!RestartWithScreenshot(path, 3)) return std::nullopt;
        Application::SetDevelopmentMode(true);
        build();
        // Frame 3 is the one photographed, so three steps have to run before the file can be read.
        Step(3);
        auto image = PngImage::Read(path);
        // EXPECT and not ASSERT, as gtest's ASSERT works only in functions that return void.
        EXPECT_TRUE(image) << path;
        // When the variable names a folder, a copy is kept there. copy_file makes no folders, so
        // it has to exist already; pictures from an earlier run are overwritten.
        if (const char* keep = std::getenv("CHASE_KEEP_SHOTS"))
            std::filesystem::copy_file(path, std::string(keep) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        return image;
    }
    static void City() {
        ASSERT_TRUE(SceneManager::LoadSceneNow("Demo3_Mobile2_CityBuildings").IsValid());
        // The eye is the same in each city picture, so differences come from what a test adds.
        GameObject* eye = GameObject::Create("Eye");
        eye->transform()->SetPosition({-50, 8, -30});
        eye->transform()->SetLocalEulerAngles({12, 0, 0});
        eye->AddComponent<Camera>();
    }
    static MaterialReplace* DayNight() {
        auto* tool = GameObject::Create("DayNight")->AddComponent<MaterialReplace>();
        // The city has to be loaded first, since the root is looked up by name. The lists pair by
        // index, WindowNight with WindowBand, and the searches run once the root is set.
        tool->root = Handle<GameObject>(GameObject::Find("CityBuildings"));
        tool->nightMaterialList = {Materials::Load("LampHeadNight"), Materials::Load("WindowNight")};
        tool->dayMaterialList = {Materials::Load("LampHeadDay"), Materials::Load("WindowBand")};
        tool->SearchChildrenTargetType();
        tool->SearchChildrenPointLightTargetType();
        return tool;
    }
    // The camera of DevCameras with only the effects asked for.
    static void Cameras(bool ca, bool vintage, bool dof) {
        ASSERT_TRUE(SceneManager::LoadSceneNow("DevCameras").IsValid());
        GameObject* eye = GameObject::Find("Main Camera");
        ASSERT_TRUE(eye);
        // All three are set each time, so the state saved in the scene does not matter. Main
        // Camera has to carry all three components, as none is checked for null.
        eye->GetComponent<AdvancedCA>()->SetEnabled(ca);
        eye->GetComponent<Vintage>()->SetEnabled(vintage);
        eye->GetComponent<DepthOfField>()->SetEnabled(dof);
    }
    // gtest builds a new fixture object for each test, so each test has its own folder.
    engine::TempFolder shots{"tools-shots"};
};

TEST_F(ScreenshotsTest, ThePanelOverTheCityInspectsTheDayAndNightTool) {
    auto plain = Shot("city", [] { City(); });
    if (!plain) GTEST_SKIP() << "no offscreen GL context";
    auto panel = Shot("panel", [] {
        City();
        OverlaySection::Register();
        DevPanel::Enable(true);
        DevPanel::SetVisible(true);
        DevPanel::Select(DayNight()->gameObject());
    });
    // A context was there for the first picture, so a missing second one is a failure and not a
    // skip.
    ASSERT_TRUE(panel);
    EXPECT_GT(Difference(*plain, *panel), 3.0);
}

TEST_F(ScreenshotsTest, TheCityByNight) {
    auto day = Shot("day", [] { City(); });
    if (!day) GTEST_SKIP() << "no offscreen GL context";
    auto night = Shot("night", [] {
        City();
        DayNight()->ChangeToNight();
    });
    ASSERT_TRUE(night);
    EXPECT_GT(Difference(*day, *night), 0.5);
}

TEST_F(ScreenshotsTest, EachScreenEffectChangesThePictureAndTheFocusFollowsTheRay) {
    auto plain = Shot("plain", [] { Cameras(false, false, false); });
    if (!plain) GTEST_SKIP() << "no offscreen GL context";
    auto ca = Shot("advanced_ca", [] { Cameras(true, false, false); });
    auto vintage = Shot("vintage", [] { Cameras(false, true, false); });
    // This shot has to come last: each Shot restarts the session, and the Focus looked up below
    // belongs to the scene with depth of field on.
    auto dof = Shot("depth_of_field", [] { Cameras(false, false, true); });
    ASSERT_TRUE(ca && vintage && dof);
    EXPECT_GT(Difference(*plain, *ca), 0.3);
    EXPECT_GT(Difference(*plain, *vintage), 3.0);
    EXPECT_GT(Difference(*plain, *dof), 0.3);
    // The focus object sits where the camera's ray meets the scene.
    GameObject* focus = GameObject::Find("Focus");
    ASSERT_TRUE(focus);
    EXPECT_NEAR(focus->transform()->position().y, 0, 0.01f);  // on the street ahead
    EXPECT_LT(focus->transform()->position().z, 20);
}

TEST_F(ScreenshotsTest, TheScreenshotButtonWritesTheFrameWithoutThePanelUnderAFreshName) {
    auto plain = Shot("city_alone", [] { City(); });
    if (!plain) GTEST_SKIP() << "no offscreen GL context";
    std::string enginePath = shots.File("engine.png");
    // Shot does not fit here, because the request has to fall between frames. One step runs, then
    // the request is made, so frame 2 is the first one drawn after it.
    ASSERT_TRUE(RestartWithScreenshot(enginePath, 2));
    Application::SetDevelopmentMode(true);
    City();
    DevPanel::Enable(true);
    DevPanel::SetVisible(true);
    DevPanel::Select(GameObject::Find("CityBuildings"));
    Step();
    std::string folder = shots.File("captures");
    // directory_iterator throws on a missing folder, so the folder is made beforehand.
    std::filesystem::create_directories(folder);
    DevCapture::Request(folder);
    Step(2);
    std::vector<std::string> written;
    for (const auto& e : std::filesystem::directory_iterator(folder)) written.push_back(e.path().string());
    ASSERT_EQ(written.size(), 1u);
    // The scene's name, then the time.
    EXPECT_EQ(written[0].rfind(folder + "/Demo3_Mobile2_CityBuildings20", 0), 0u) << written[0];
    auto captured = PngImage::Read(written[0]);
    auto drawn = PngImage::Read(enginePath);
    ASSERT_TRUE(captured && drawn);
    // The frame that was drawn, and like the city without the panel, though the panel is open.
    EXPECT_LT(Difference(*captured, *drawn), 0.01);
    // The plain picture comes from another session and another frame, hence the wider margin.
    EXPECT_LT(Difference(*captured, *plain), 0.5);
    EXPECT_TRUE(DevPanel::visible());
}

}  // namespace
