// One frame of level 1, headless (logic and physics, no drawing), with the police car driving and
// its traffic at the limit. Reports the median and worst frame and the peak memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/scene_manager.h"
#include "game/cars/police_car.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/traffic_test.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool PlayStarted() {
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    return run && run->policeCar && run->policeCar->damageFlag;
}

void LevelFrame(benchmark::State& state) {
    engine::HeadlessSession session("Bench");
    engine::Log::SetEchoToStderr(false);
    engine::PlayerPrefs::SetInt("NowLevel", 1);
    engine::PlayerPrefs::SetString("NowCar", "Car1");
    engine::PlayerPrefs::SetInt("Ctrl", 1);
    if (!engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    for (int i = 0; i < 60 * 15 && !PlayStarted(); ++i) session.Step(1, kFrame);
    TrafficTest* traffic = TrafficTest::single.Get();
    if (!PlayStarted() || !traffic) {
        state.SkipWithError("play never started");
        return;
    }
    // Gas held (keys on a desktop, the pedal on a device) and every reached point making a car.
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    GameRunCtrl::GetSingle()->ui->DownGas();
    traffic->chance = 1;
    for (int i = 0; i < 60 * 20 && traffic->LiveCarCount() < traffic->maxCars; ++i) session.Step(1, kFrame);

    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        session.Step(1, kFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["cars"] = traffic->LiveCarCount();
    state.counters["max_cars"] = traffic->maxCars;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::Input::SetKey(engine::KeyCode::UpArrow, false);
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(LevelFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
