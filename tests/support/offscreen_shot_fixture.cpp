/*
 * Starts a session for its data folder, then swaps the engine loop under it for one on a platform
 * that can draw. The session member stays alive throughout, and TearDown ends it.
 */
#include "support/offscreen_shot_fixture.h"

#include "engine/platform/platform.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"

namespace testing_support {

void OffscreenShotFixture::SetUp() {
    session_ = std::make_unique<engine::HeadlessSession>();
    path = shots_.File(fileName_);
    engine::PlatformOptions platformOptions;
    platformOptions.headless = true;
    platformOptions.needsPixels = true;
    platformOptions.width = 320;
    platformOptions.height = 240;
    std::string note;
    auto platform = engine::CreatePlatform(platformOptions, &note);
    // Tested before the loop is shut down, so a skipped test leaves the session as it was made.
    if (!platform || !platform->CanDraw()) GTEST_SKIP() << "no offscreen GL context here: " << note;
    engine::EngineLoop::Shutdown();
    engine::EngineOptions options;
    // The new loop goes on with the folder the session already owns.
    options.dataDir = session_->dataDir();
    options.silentAudio = true;
    options.drawEveryFrame = false;
    options.screenshotPath = path;
    options.screenshotFrame = 2;
    engine::EngineLoop::Start(options, std::move(platform));
    engine::SceneManager::CreateScene("Shot");
}

}  // namespace testing_support
