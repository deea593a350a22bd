/*
 * The constructor clears the engine's shared state, starts the loop on a data folder of its own
 * and creates the scene; Step and the destructor then only drive that loop. As there is one loop
 * for the whole process, sessions must not overlap: a second one shuts down the first.
 */
#include "engine/runtime/headless_session.h"

#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/editor/edit_mode.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

namespace engine {

HeadlessSession::HeadlessSession(const std::string& sceneName, std::optional<InputTimeline> timeline,
                                 std::optional<HeadlessScreenshot> screenshot)
    : data_("chase-session") {
    // Whatever an earlier session left behind goes first.
    EngineLoop::Shutdown();
    EditMode::Exit();
    // Shutdown returns early when no loop was running, so the world and scenes are reset here as
    // well.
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
    std::unique_ptr<Platform> platform;
    if (screenshot) {
        PlatformOptions offscreen;
        offscreen.headless = true;
        offscreen.needsPixels = true;
        platform = CreatePlatform(offscreen, &drawNote_);
        if (platform && platform->CanDraw()) {
            drawing_ = true;
            options.screenshotPath = screenshot->path;
            options.screenshotFrame = screenshot->frame;
        } else {
            if (drawNote_.empty()) drawNote_ = "no offscreen GL context";
            // Dropping it makes the null platform take over below. The screenshot options are
            // still unset, so no frame is photographed.
            platform.reset();
        }
    }
    EngineLoop::Start(options, platform ? std::move(platform) : CreateNullPlatform());
    SceneManager::CreateScene(sceneName);
}

// The members outlive this body, so data_ still exists while Shutdown saves the preferences.
HeadlessSession::~HeadlessSession() { EngineLoop::Shutdown(); }

void HeadlessSession::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) EngineLoop::Frame(dt);
}

}  // namespace engine
