// One frame of the engine loop with 1,000 objects, each moving itself every frame and running a
// routine that alternates between the next frame and a short game-time wait.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/core.h"
#include "engine/runtime/engine_loop.h"
#include "engine/runtime/headless_session.h"

namespace {
using namespace engine;

class BenchMover : public Component {
    ENGINE_COMPONENT(BenchMover)
public:
    Vector3 velocity{1, 0, 0.5f};
    float spin = 30;
    long ticks = 0;
    void Update() override {
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + velocity * Time::deltaTime());
        t->Rotate({0, spin * Time::deltaTime(), 0});
    }
    Routine Pulse() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
            ++ticks;
            co_await WaitForSeconds(0.05f);
        }
    }
};
ENGINE_REGISTER_COMPONENT(BenchMover, "BenchMover", engine::Component)

void BM_FrameOf1000MovingObjects(benchmark::State& state) {
    HeadlessSession session("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Mover " + std::to_string(i));
        go->transform()->SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
        auto* m = go->AddComponent<BenchMover>();
        m->StartCoroutine(m->Pulse());
    }
    EngineLoop::Frame(1.0 / 60);  // every Start out of the way
    for (auto _ : state) EngineLoop::Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["routines"] = static_cast<double>(World::Instance().RoutineCount());
}
BENCHMARK(BM_FrameOf1000MovingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
