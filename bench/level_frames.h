#pragma once
// What the level benchmarks share: a level started headless from the stored progress until the
// player has the car, and the frame times reported as median, worst and peak memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "engine/core/core.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/scene_manager.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "sdk/ads/ad_settings.h"

namespace level_bench {

constexpr double kFrame = 1.0 / 60.0;

inline bool PlayStarted() {
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    return run && run->policeCar && run->policeCar->damageFlag;
}

// Level 'level' with the first car and the keyboard scheme, played until the intro is over; false
// with the reason given to the benchmark.
// A level measured, not an ad: the network fills nothing.
inline void QuietAds() {
    sdk::ads::AdSettings quiet;
    quiet.fillRate = 0;
    sdk::ads::AdSettings::Override(quiet);
}

inline bool StartLevel(engine::HeadlessSession& session, benchmark::State& state, int level) {
    QuietAds();
    engine::PlayerPrefs::SetInt("NowLevel", level);
    engine::PlayerPrefs::SetString("NowCar", "Car1");
    engine::PlayerPrefs::SetInt("Ctrl", 1);
    if (!engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid()) {
        state.SkipWithError("the game scene did not load");
        return false;
    }
    for (int i = 0; i < 60 * 40 && !PlayStarted(); ++i) session.Step(1, kFrame);
    if (!PlayStarted()) {
        state.SkipWithError("play never started");
        return false;
    }
    return true;
}

// Median and worst of the frame times in milliseconds, and the process's peak memory.
inline void ReportFrames(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace level_bench
