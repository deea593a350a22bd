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
    // The timeline the run plays, null when it plays none; events added for later frames play too.
    static InputTimeline* timeline();

    // Called once per physics step after the components' FixedUpdate; physics plugs in here.
    static inline std::function<void(float)> physicsStep;

    // Where the engine's own systems (tweens, physics callbacks, rendering) plug into the frame.
    // Hooks of one point run in the order they were added; each is guarded.
    enum class HookPoint {
        AfterFixedUpdate,  // each physics step, after FixedUpdate and before the physics step
        AfterPhysicsStep,  // each physics step, after the step (contacts, triggers)
        AfterUpdate,       // after Update, routines and delayed calls
        AfterLateUpdate,   // after LateUpdate, before anything is drawn
        Draw,              // between the platform's BeginFrame and the immediate GUI; 'draw' says
                           // whether pixels are made this frame (visibility is worked out anyway)
        EndOfFrame,        // after the end-of-frame pass, before pending scene loads
        Shutdown,          // at Shutdown, after the world is emptied: systems forget their state
    };
    struct HookContext {
        float deltaTime = 0;  // the step's or the frame's delta
        bool draw = false;
    };
    using Hook = std::function<void(const HookContext&)>;
    // Returns an id for RemoveHook. Hooks are kept across sessions (they belong to systems, not
    // to scenes), so add them once, e.g. from a static initialiser.
    static int AddHook(HookPoint point, Hook hook);
    static void RemoveHook(int id);
};

}  // namespace engine
