#pragma once
// The main loop. The same frame runs windowed and headless: input, time, physics steps, frame and
// late-frame steps with routines and delayed calls, the GUI pass, end of frame, scene loads.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input_timeline.h"
#include "engine/platform/platform.h"

namespace engine {

struct EngineOptions {
    std::string dataDir;
    bool silentAudio = false;
    unsigned seed = 1;
    std::optional<InputTimeline> timeline;
    std::string screenshotPath;
    long screenshotFrame = -1;  // frame number counted from 1
    bool drawEveryFrame = true;  // headless runs draw only the frame they photograph
};

class EngineLoop {
public:
    // Opens preferences, audio and the project settings. The platform is kept until Shutdown.
    static bool Start(const EngineOptions& options, std::unique_ptr<Platform> platform);
    // One frame with 'realDelta' seconds of real time since the last. False once the program
    // should end (window closed or Application::Quit).
    static bool Frame(double realDelta);
    static void Shutdown();
    static Platform* platform();

    // Called once per physics step after the components' FixedUpdate; physics plugs in here.
    static inline std::function<void(float)> physicsStep;
};

}  // namespace engine
