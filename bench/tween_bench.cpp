// One frame of tween updates with many running float and Vector3 tweens (half each), the cost
// of the tween passes alone and of a whole engine frame around them.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/engine_loop.h"
#include "engine/runtime/headless_session.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {
using namespace engine;

// The values being animated. The tweens hold references to the elements, so neither vector may be
// resized while they run.
struct Targets {
    std::vector<float> floats;
    std::vector<Vector3> vectors;
};

// Both vectors get their full size before the first tween captures an element. An odd count gives
// the extra one to the vectors: 7 makes 3 floats and 4 vectors.
void MakeTweens(Targets& targets, int count) {
    targets.floats.assign(static_cast<std::size_t>(count / 2), 0.0f);
    targets.vectors.assign(static_cast<std::size_t>(count - count / 2), Vector3());
    // Endless yoyo loops keep the tweens from finishing, so the load stays the same however many
    // iterations are run.
    for (float& f : targets.floats)
        Tweens::To([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    for (Vector3& v : targets.vectors)
        Tweens::To([&v] { return v; }, [&v](Vector3 x) { v = x; }, Vector3(1, 2, 3), 1.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
}

void BM_TweenPassOf(benchmark::State& state) {
    HeadlessSession session("Bench");
    Targets targets;
    const int count = static_cast<int>(state.range(0));
    MakeTweens(targets, count);
    TweenManager& manager = TweenManager::Instance();
    manager.Pass(UpdateType::Normal, 1.0 / 60, 1.0 / 60);  // every start value read
    for (auto _ : state) manager.Pass(UpdateType::Normal, 1.0 / 60, 1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
    // Reports how many tweens are still active after the run, to compare with the requested count.
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_TweenPassOf)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithTweens(benchmark::State& state) {
    HeadlessSession session("Bench");
    Targets targets;
    const int count = static_cast<int>(state.range(0));
    MakeTweens(targets, count);
    EngineLoop::Frame(1.0 / 60);
    for (auto _ : state) EngineLoop::Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
// The run with 0 tweens measures the bare frame; the difference from the 10000 run is what the
// tweens add.
BENCHMARK(BM_EngineFrameWithTweens)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
