// One frame of level 1, headless (logic and physics, no drawing), with the police car driving and
// its traffic at the limit. Reports the median and worst frame and the peak memory.

#include <chrono>
#include <vector>

#include "bench/level_frames.h"
#include "engine/input/input.h"
#include "game/hud/in_game_ui.h"
#include "game/traffic/traffic_test.h"

namespace {

using level_bench::kFrame;

void LevelFrame(benchmark::State& state) {
    engine::HeadlessSession session("Bench");
    engine::Log::SetEchoToStderr(false);
    if (!level_bench::StartLevel(session, state, 1)) return;
    TrafficTest* traffic = TrafficTest::single.Get();
    if (!traffic) {
        state.SkipWithError("the level has no traffic");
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
    level_bench::ReportFrames(state, std::move(ms));
    state.counters["cars"] = traffic->LiveCarCount();
    state.counters["max_cars"] = traffic->maxCars;
    engine::Input::SetKey(engine::KeyCode::UpArrow, false);
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(LevelFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
