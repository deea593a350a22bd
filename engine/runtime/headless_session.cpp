#include "engine/runtime/headless_session.h"

#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

namespace engine {

HeadlessSession::HeadlessSession(const std::string& sceneName, std::optional<InputTimeline> timeline)
    : data_("chase-session") {
    // Whatever an earlier session left behind goes first.
    EngineLoop::Shutdown();
    World::Instance().Reset();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Resources::ClearCache();
    Textures::ClearCache();
    Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);

    EngineOptions options;
    options.dataDir = data_.Path();
    options.silentAudio = true;
    options.drawEveryFrame = false;
    options.timeline = std::move(timeline);
    EngineLoop::Start(options, CreateNullPlatform());
    SceneManager::CreateScene(sceneName);
}

HeadlessSession::~HeadlessSession() { EngineLoop::Shutdown(); }

void HeadlessSession::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) EngineLoop::Frame(dt);
}

}  // namespace engine
