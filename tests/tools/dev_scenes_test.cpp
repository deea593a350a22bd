// The development scenes: they load only in a developer build, and play clean there.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"
#include "tools/cameras/fly_cam.h"
#include "tools/inspectors/sound_setting_audio_info_viewer.h"
#include "tools/inspectors/wheel_collider_infos.h"
#include "tools/overlays/level_index_text.h"

namespace {

using namespace engine;

// The developer flag belongs to the whole application and outlives a scene, so it is cleared after
// each test; the refusal test below relies on starting with it off.
class DevScenesTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        Application::SetDevelopmentMode(false);
        EngineFixture::TearDown();
    }
};

TEST_F(DevScenesTest, ADevelopmentSceneLoadsOnlyInADeveloperBuild) {
    LogCapture log;
    // The refused load logs an error that is expected here, so the echo is off just for that call;
    // the capture still receives the line.
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(SceneManager::LoadSceneNow("DevRoads").IsValid());
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'DevRoads' is a development scene; it loads only with --dev"));
    Application::SetDevelopmentMode(true);
    EXPECT_TRUE(SceneManager::LoadSceneNow("DevRoads").IsValid());
}

TEST_F(DevScenesTest, EachPlaysCleanForTwoSeconds) {
    Application::SetDevelopmentMode(true);
    for (const char* name : {"DevOverlays", "DevCameras", "DevRoads"}) {
        LogCapture log;
        ASSERT_TRUE(SceneManager::LoadSceneNow(name).IsValid()) << name;
        // At sixty steps a second, 120 steps are the two seconds.
        Step(120);
        // The capture is made anew for each scene and before its load, so errors logged while
        // loading count too, and one scene's lines are not charged to the next.
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << name << ": " << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

TEST_F(DevScenesTest, TheOverlaysSceneShowsTheLevelAndFollowsItsWheelAndSound) {
    Application::SetDevelopmentMode(true);
    ASSERT_TRUE(SceneManager::LoadSceneNow("DevOverlays").IsValid());
    auto* sound = FindObjectOfType<SoundSettingAudioInfoViewer>();
    ASSERT_TRUE(sound);
    sound->Play();
    // Half a second of frames gives the viewer time to copy the state of its source into its own
    // fields, which are what the test reads.
    Step(30);
    EXPECT_TRUE(sound->nowPlaying);
    EXPECT_GT(sound->length, 0);
    auto* wheel = FindObjectOfType<WheelColliderInfos>();
    ASSERT_TRUE(wheel);
    EXPECT_NEAR(wheel->radius, 0.4f, 1e-6f);
    auto* label = FindObjectOfType<LevelIndexText>();
    ASSERT_TRUE(label && label->infoText);
    EXPECT_EQ(label->infoText->text(), "NowLevel:1");
}

}  // namespace

namespace {
TEST_F(DevScenesTest, TheCamerasSceneFocusesWhereTheCameraLooks) {
    engine::Application::SetDevelopmentMode(true);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("DevCameras").IsValid());
    Step(5);
    engine::GameObject* focus = engine::GameObject::Find("Focus");
    ASSERT_TRUE(focus);
    EXPECT_NEAR(focus->transform()->position().y, 0, 0.01f);
    // A ray from height 4 at z -30, pitched 8 degrees down, meets the ground 4 / tan(8°), about
    // 28.46, further on, so the focus is expected near z -1.54 with y at 0.
    EXPECT_NEAR(focus->transform()->position().z, -30 + 4 / std::tan(8 * 3.14159265f / 180), 0.2f);
}
}  // namespace
