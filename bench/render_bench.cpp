// The render pass of a headless frame (visibility only, nothing drawn) over a city of boxes with
// moving cars, each car listening for visibility as the traffic does; and the same frame drawn on
// the offscreen GL context when there is one.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pass.h"
#include "engine/render/visibility_listener.h"
#include "engine/runtime/engine_loop.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/scene_manager.h"

namespace {
using namespace engine;

// Stands in for a traffic car: it moves each frame and also listens for visibility, so the render
// pass has events to deliver when a car enters or leaves view.
class BenchCar : public Component, public VisibilityListener {
    ENGINE_COMPONENT(BenchCar)
public:
    // Goes up on each visible event and down on each invisible one, so matched pairs bring it back
    // to 0.
    int shown = 0;
    void Update() override {
        // The cars have no parent, so the local position is also the world position; scaling by
        // the frame time gives 8 units per second along z.
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + Vector3{0, 0, 8} * Time::deltaTime());
    }
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { --shown; }
};
ENGINE_REGISTER_COMPONENT(BenchCar, "BenchCar", engine::Component)

void BuildCity(int buildings, int cars) {
    // One material for the buildings, one for the cars and one cube mesh are shared by all the
    // objects, so their number grows without more assets.
    auto concrete = Material::Create();
    auto paint = Material::Create();
    paint->SetColor({0.8f, 0.1f, 0.1f, 1});
    auto cube = Meshes::Load("Cube");
    // Rounding up gives enough columns for a nearly square layout: 300 buildings give 18 columns,
    // and the 17th row holds the last 12.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(buildings))));
    for (int i = 0; i < buildings; ++i) {
        GameObject* b = GameObject::Create("Building");
        b->transform()->SetPosition({static_cast<float>(i % side) * 12 - 100, 5, static_cast<float>(i / side) * 12});
        b->transform()->SetLocalScale({8, 10 + static_cast<float>(i % 7) * 3, 8});
        b->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        b->AddComponent<MeshRenderer>()->SetSharedMaterial(concrete);
    }
    for (int i = 0; i < cars; ++i) {
        GameObject* car = GameObject::Create("Car");
        // Building columns start at x = -100 and stand 12 apart, so starting at -94 puts the cars
        // midway between two columns. Ten go in a row, and 20 cars fill the rows z = 0 and z = 30.
        car->transform()->SetPosition({static_cast<float>(i % 10) * 12 - 94, 0.7f, static_cast<float>(i / 10) * 30});
        car->transform()->SetLocalScale({2, 1.4f, 4.5f});
        car->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        car->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
        car->AddComponent<BenchCar>();
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 30, -40});
    cam->transform()->SetEulerAngles({25, 0, 0});
    cam->AddComponent<Camera>();
}

void BM_HeadlessFrameVisibility(benchmark::State& state) {
    HeadlessSession session("Bench");
    BuildCity(static_cast<int>(state.range(0)), 20);
    session.Step(2);
    // Only the pass is repeated, with no frame in between, so the cars stand still and each
    // iteration tests the same scene.
    for (auto _ : state) RenderPass::Run(false);
    state.counters["renderers"] = static_cast<double>(RenderPass::RendererCount());
}
BENCHMARK(BM_HeadlessFrameVisibility)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HeadlessWholeFrame(benchmark::State& state) {
    HeadlessSession session("Bench");
    BuildCity(static_cast<int>(state.range(0)), 20);
    session.Step(2);
    // Here the cars' Update runs too, so positions change from one iteration to the next.
    for (auto _ : state) session.Step(1);
}
BENCHMARK(BM_HeadlessWholeFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_OffscreenDrawnFrame(benchmark::State& state) {
    HeadlessSession session("Bench");
    PlatformOptions platformOptions;
    platformOptions.headless = true;
    platformOptions.needsPixels = true;
    // The drawing platform is created and checked before the running engine is shut down, so the
    // skip path returns with the session's engine still as it was.
    auto platform = CreatePlatform(platformOptions, nullptr);
    if (!platform || !platform->CanDraw()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    // The session started an engine of its own; it has to stop before one can start on the drawing
    // platform. The session object stays in scope because its data folder is used again below.
    EngineLoop::Shutdown();
    EngineOptions options;
    options.dataDir = session.dataDir();
    options.silentAudio = true;
    EngineLoop::Start(options, std::move(platform));
    // The restarted engine gets a scene of its own before BuildCity creates objects.
    SceneManager::CreateScene("Bench");
    BuildCity(static_cast<int>(state.range(0)), 20);
    // One frame runs untimed, which keeps first-frame work out of the result.
    EngineLoop::Frame(1.0 / 60);
    for (auto _ : state) EngineLoop::Frame(1.0 / 60);
}
BENCHMARK(BM_OffscreenDrawnFrame)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
