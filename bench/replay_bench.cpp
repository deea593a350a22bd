// The recorded level-1 win played headless from the real scenes, start-up included: the scripted
// player is first recorded as keys and clicks from a fresh game, as the chase test does, and each
// run then replays that timeline in a fresh session until the win panel has shown. Reports the
// game seconds played per wall second (the real-time factor) and the peak memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <string>

#include "bench/level_frames.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/engine_loop.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/scene_manager.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "tests/game/support/chase_recorder.h"

namespace {

using level_bench::kFrame;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
constexpr int kMostFrames = 60 * 240;
constexpr int kFramesAfterTheEnd = 60 * 12;  // the win panel types its result

bool Decided() {
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    return run && run->policeCar && (run->iswin || run->policeCar->hasOver);
}

// Plays the running session until the level is decided and its panel has shown; the frame count.
template <typename EachFrame>
long PlayToTheEnd(engine::HeadlessSession& session, EachFrame&& eachFrame) {
    long endFrame = -1;
    for (int i = 0; i < kMostFrames; ++i) {
        eachFrame();
        session.Step(1, kFrame);
        if (endFrame < 0 && Decided()) endFrame = engine::Time::frameCount();
        if (endFrame >= 0 && engine::Time::frameCount() - endFrame > kFramesAfterTheEnd) break;
    }
    return endFrame < 0 ? -1 : engine::Time::frameCount();
}

// The scripted win as a timeline, recorded from a fresh game; empty when it did not win.
std::string RecordTheWin() {
    auto empty = engine::InputTimeline::Parse(R"({"events": []})", "recording", nullptr);
    engine::HeadlessSession session("Bench", std::move(empty));
    if (!engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid()) return {};
    game_testing::ChaseRecorder recorder;
    PlayToTheEnd(session, [&] { recorder.RecordOneFrame(static_cast<float>(kFrame)); });
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    if (!run || !run->iswin || !engine::EngineLoop::timeline()) return {};
    return engine::EngineLoop::timeline()->ToJson();
}

void ReplayLevel1Win(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    level_bench::QuietAds();
    const std::string recorded = RecordTheWin();
    engine::Input::Reset();
    if (recorded.empty()) {
        state.SkipWithError("the scripted play did not win level 1");
        return;
    }
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    bool won = true;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        double cpu0 = ProcessCpuSeconds();
        engine::HeadlessSession session("Bench", engine::InputTimeline::Parse(recorded, "recorded win", nullptr));
        long frames = engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid() ? PlayToTheEnd(session, [] {}) : -1;
        won = won && frames > 0 && GameRunCtrl::GetSingle()->iswin;
        cpuSeconds += ProcessCpuSeconds() - cpu0;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        gameSeconds += static_cast<double>(std::max(frames, 0L)) * kFrame;
        engine::Input::Reset();
    }
    if (!won) state.SkipWithError("the replay did not win");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["realtime_factor"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    // On a busy machine the wall clock also counts other programs' time; the CPU time does not.
    state.counters["cpu_realtime_factor"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(ReplayLevel1Win)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
