// One frame of a full chase, headless (logic and physics, no drawing): a level with three
// criminals fleeing along the roads, traffic at its limit, and the scripted player ramming them
// and using the boost, the oil and the EMP. Reports the median and worst frame and the peak memory.

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/level_frames.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/items/emp.h"
#include "game/items/oil.h"
#include "game/traffic/traffic_test.h"
#include "menus/shop_item_button.h"
#include "tests/game/support/chase_driver.h"

namespace {

using level_bench::kFrame;
constexpr int kThreeCriminalLevel = 30;

void ChaseFrame(benchmark::State& state) {
    engine::HeadlessSession session("Bench");
    engine::Log::SetEchoToStderr(false);
    engine::Random::InitState(7);
    for (const char* item : {"Boost", "Oil", "Emp"}) ShopItemButton::SetItemCount(item, 1000);
    if (!level_bench::StartLevel(session, state, kThreeCriminalLevel)) return;
    TrafficTest* traffic = TrafficTest::single.Get();
    if (!traffic) {
        state.SkipWithError("the level has no traffic");
        return;
    }
    game_testing::ChaseDriver driver;
    auto frame = [&] {
        driver.DriveOneFrame(static_cast<float>(kFrame));
        session.Step(1, kFrame);
    };
    // Into the chase: traffic builds up around the camera while the player closes in.
    for (int i = 0; i < 60 * 10; ++i) frame();

    std::vector<double> ms;
    int itemsOut = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        itemsOut = std::max<int>(itemsOut, static_cast<int>(engine::FindObjectsOfType<OIL>().size() +
                                                            engine::FindObjectsOfType<EMP>().size()));
    }
    int criminalsLeft = 0;
    for (CriminalCar* c : game_testing::ChaseDriver::Criminals())
        if (!c->isdead) ++criminalsLeft;
    level_bench::ReportFrames(state, std::move(ms));
    state.counters["criminals"] = static_cast<double>(game_testing::ChaseDriver::Criminals().size());
    state.counters["criminals_left"] = criminalsLeft;
    state.counters["cars"] = traffic->LiveCarCount();
    state.counters["most_items_out"] = itemsOut;
    engine::Input::Reset();
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(ChaseFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
