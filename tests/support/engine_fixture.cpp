#include "support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/core/core.h"
#include "engine/core/paths.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

namespace testing_support {

using namespace engine;

void EngineFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chase-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    dataDir = buf.data();

    EngineLoop::Shutdown();
    World::Instance().Reset();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Resources::ClearCache();
    Textures::ClearCache();
    Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);

    EngineOptions options;
    options.dataDir = dataDir;
    options.silentAudio = true;
    options.drawEveryFrame = false;
    EngineLoop::Start(options, CreateNullPlatform());
    SceneManager::CreateScene("Test");
}

void EngineFixture::TearDown() {
    EngineLoop::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void EngineFixture::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) EngineLoop::Frame(dt);
}

void EngineFixture::StepSeconds(double seconds, double dt) {
    int frames = static_cast<int>(seconds / dt + 0.5);
    Step(frames, dt);
}

}  // namespace testing_support
