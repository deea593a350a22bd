/*
 * Carries a run from Start through repeated Frame calls to Shutdown, keeping options, platform and
 * unspent physics time in one LoopState. A frame takes in events and timeline input, then settles
 * whether the game is suspended. A suspended frame only runs overlays and draws; a normal one goes
 * on through physics, updates, drawing and end of frame. Hooks are kept outside LoopState and
 * survive Shutdown.
 */
#include "engine/runtime/engine_loop.h"

#include <deque>

#include "engine/audio/audio_device.h"
#include "engine/core/core.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/gui.h"
#include "engine/runtime/app_suspension.h"
#include "engine/runtime/application.h"
#include "engine/runtime/main_loop_queue.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {
struct LoopState {
    bool running = false;
    EngineOptions options;
    std::unique_ptr<Platform> platform;
    // Scaled seconds not yet spent on physics steps, carried from frame to frame.
    double accumulator = 0;
};
LoopState& L() {
    static LoopState s;
    return s;
}
constexpr int kMaxPhysicsStepsPerFrame = 8;
void RunHooks(EngineLoop::HookPoint point, EngineLoop::HookContext context);

// A suspended frame draws the still scene and the overlays but runs no OnGUI of the game.
void DrawFrame(long frame, bool gameGui) {
    LoopState& s = L();
    bool photograph = !s.options.screenshotPath.empty() && frame == s.options.screenshotFrame;
    // When this is false the frame still passes through BeginFrame, the Draw hooks and EndFrame,
    // each of the first two being told that no pixels are wanted.
    bool draw = s.platform->CanDraw() && (s.options.drawEveryFrame || photograph);
    s.platform->BeginFrame(draw, Color(0.08f, 0.09f, 0.12f, 1));
    RunHooks(EngineLoop::HookPoint::Draw, {Time::deltaTime(), draw});
    if (gameGui) World::Instance().GuiPass();
    s.platform->EndFrame();
    if (photograph) {
        if (s.platform->SaveScreenshot(s.options.screenshotPath))
            Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + s.options.screenshotPath);
    }
}

struct HookEntry {
    int id;  // 0 once removed
    EngineLoop::HookPoint point;
    EngineLoop::Hook hook;
};
// A deque keeps its entries in place as hooks are added, so a hook may add or remove hooks while
// the hooks run; removed entries are only blanked, and dropped when no hook is running.
std::deque<HookEntry>& Hooks() {
    static std::deque<HookEntry> hooks;
    return hooks;
}
// A count and not a flag, so the end of a nested pass does not allow erasing under the outer one.
int gRunningHooks = 0;

void RunHooks(EngineLoop::HookPoint point, EngineLoop::HookContext context) {
    auto& hooks = Hooks();
    ++gRunningHooks;
    // The size is read anew each round, so a hook added by a running hook for the same point is
    // already called in this pass.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        HookEntry& entry = hooks[i];
        if (entry.id != 0 && entry.point == point) Guarded("engine hook", nullptr, [&] { entry.hook(context); });
    }
    --gRunningHooks;
}
}  // namespace

int EngineLoop::AddHook(HookPoint point, Hook hook) {
    // Ids start at 1 because 0 marks a removed entry.
    static int nextId = 1;
    Hooks().push_back({nextId, point, std::move(hook)});
    return nextId++;
}

void EngineLoop::RemoveHook(int id) {
    auto& hooks = Hooks();
    // Blanking lets a hook remove itself without destroying the function being executed, and keeps
    // the index of the running pass valid. Blanked entries go at the next RemoveHook made outside
    // a pass, whatever id it is given.
    if (gRunningHooks > 0) {
        for (HookEntry& e : hooks)
            if (e.id == id) e.id = 0;
        return;
    }
    std::erase_if(hooks, [id](const HookEntry& e) { return e.id == id || e.id == 0; });
}

bool EngineLoop::Start(const EngineOptions& options, std::unique_ptr<Platform> platform) {
    LoopState& s = L();
    s.options = options;
    s.platform = platform ? std::move(platform) : CreateNullPlatform();
    Screen::SetSize(s.platform->Width(), s.platform->Height());
    s.accumulator = 0;
    Application::SetDataPath(options.dataDir);
    Application::ClearQuit();
    Random::InitState(options.seed);
    PlayerPrefs::Open(options.dataDir);
    audio::Open(options.silentAudio);
    // The result only reports on the settings. The loop is marked running either way, so Shutdown
    // still does its work after a false.
    bool ok = SceneManager::LoadProjectSettings();
    World& world = World::Instance();
    s.platform->onFocus = [&world](bool focused) { world.ApplicationFocus(focused); };
    s.platform->onPause = [&world](bool paused) { world.ApplicationPause(paused); };
    s.running = true;
    return ok;
}

bool EngineLoop::Frame(double realDelta) {
    LoopState& s = L();
    if (!s.running) return false;
    World& world = World::Instance();
    bool open = s.platform->PollEvents();
    // Worked out here because the timeline needs the frame's number before the clock is moved on
    // below.
    long frame = Time::frameCount() + 1;
    if (s.options.timeline) s.options.timeline->Apply(frame, s.platform->onFocus);
    // A frame that starts or ends suspended is not the game's: the click that closes an overlay
    // must not reach what lies under it, and the calls handed to the loop wait, as on a phone.
    bool suspended = AppSuspension::suspended();
    if (!suspended) MainLoopQueue::RunPending();
    if (suspended)
        Time::BeginSuspendedFrame(realDelta);
    else
        Time::BeginFrame(realDelta);
    AppSuspension::RunOverlays(realDelta);
    // Both readings count. The first covers a frame that began suspended even if an overlay has
    // just resumed the game; the second covers a posted call or overlay that has just suspended
    // it. Pending scene loads wait too, as this return comes before ProcessPending.
    if (suspended || AppSuspension::suspended()) {
        DrawFrame(frame, false);
        return open && !Application::quitRequested();
    }
    audio::Update(Time::unscaledDeltaTime());
    world.StartPass();

    // Physics steps in scaled time: none while the time scale is 0.
    s.accumulator += Time::deltaTime();
    int steps = 0;
    // With a fixed step of 0.02 s, a delta of 0.05 s runs two steps and leaves about 0.01 s for
    // the next frame.
    while (s.accumulator >= Time::fixedDeltaTime() && steps < kMaxPhysicsStepsPerFrame) {
        Time::BeginFixedStep();
        world.FixedUpdatePass();
        RunHooks(HookPoint::AfterFixedUpdate, {Time::fixedDeltaTime(), false});
        // Nothing may be plugged in, and calling an empty std::function throws.
        if (physicsStep) Guarded("physics step", nullptr, [] { physicsStep(Time::fixedDeltaTime()); });
        RunHooks(HookPoint::AfterPhysicsStep, {Time::fixedDeltaTime(), false});
        Time::EndFixedStep();
        s.accumulator -= Time::fixedDeltaTime();
        ++steps;
    }
    // After a long stall the backlog is dropped, so physics falls behind instead of burdening the
    // frames that follow. At 0.02 s a step, a delta of 0.5 s runs 8 steps (0.16 s) and forgets the
    // remaining 0.34 s.
    if (steps == kMaxPhysicsStepsPerFrame && s.accumulator > Time::fixedDeltaTime()) s.accumulator = 0;

    world.UpdatePass();
    RunHooks(HookPoint::AfterUpdate, {Time::deltaTime(), false});
    world.LateUpdatePass();
    RunHooks(HookPoint::AfterLateUpdate, {Time::deltaTime(), false});

    DrawFrame(frame, true);

    world.EndOfFramePass();
    RunHooks(HookPoint::EndOfFrame, {Time::deltaTime(), false});
    SceneManager::ProcessPending();
    return open && !Application::quitRequested();
}

void EngineLoop::Shutdown() {
    LoopState& s = L();
    // Makes a call before Start, or a second one, do nothing; HeadlessSession relies on this.
    if (!s.running) return;
    // The quit callbacks come while the world still has its objects and preferences are open, so
    // what they store is included in the Save below. Calls they post are dropped by the Clear.
    World::Instance().ApplicationQuit();
    World::Instance().Reset();
    MainLoopQueue::Clear();
    AppSuspension::Reset();
    RunHooks(HookPoint::Shutdown, {0, false});
    SceneManager::Reset();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    audio::Close();
    s.platform.reset();
    s.running = false;
}

Platform* EngineLoop::platform() { return L().platform.get(); }

// Points at the loop's own copy of the options, made by Start.
InputTimeline* EngineLoop::timeline() {
    LoopState& s = L();
    return s.options.timeline ? &*s.options.timeline : nullptr;
}

}  // namespace engine
