// One frame of a full chase, headless (logic and physics, no drawing): a level with three
// criminals fleeing along the roads, traffic at its limit, and the scripted player ramming them
// and using the boost, the oil and the EMP. Reports the median and worst frame and the peak memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/scene_manager.h"
#include "game/items/emp.h"
#include "game/items/oil.h"
#include "game/traffic/traffic_test.h"
#include "menus/shop_item_button.h"
#include "tests/game/support/chase_driver.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kThreeCriminalLevel = 30;

bool PlayStarted() {
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    return run && run->policeCar && run->policeCar->damageFlag;
}

void ChaseFrame(benchmark::State& state) {
    engine::HeadlessSession session("Bench");
    engine::Log::SetEchoToStderr(false);
    engine::Random::InitState(7);
    engine::PlayerPrefs::SetInt("NowLevel", kThreeCriminalLevel);
    engine::PlayerPrefs::SetString("NowCar", "Car1");
    engine::PlayerPrefs::SetInt("Ctrl", 1);
    for (const char* item : {"Boost", "Oil", "Emp"}) ShopItemButton::SetItemCount(item, 1000);
    if (!engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    for (int i = 0; i < 60 * 40 && !PlayStarted(); ++i) session.Step(1, kFrame);
    TrafficTest* traffic = TrafficTest::single.Get();
    if (!PlayStarted() || !traffic) {
        state.SkipWithError("play never started");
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
    int itemsSeen = 0, criminalsLeft = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        itemsSeen = std::max<int>(itemsSeen, static_cast<int>(engine::FindObjectsOfType<OIL>().size() +
                                                              engine::FindObjectsOfType<EMP>().size()));
    }
    for (CriminalCar* c : game_testing::ChaseDriver::Criminals())
        if (!c->isdead) ++criminalsLeft;
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["criminals"] = static_cast<double>(game_testing::ChaseDriver::Criminals().size());
    state.counters["criminals_left"] = criminalsLeft;
    state.counters["cars"] = traffic->LiveCarCount();
    state.counters["most_items_out"] = itemsSeen;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::Input::Reset();
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(ChaseFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
