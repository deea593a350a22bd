// Loading a scene file of 2,000 objects: 500 cars, each with three children, components with
// fields and references to objects and components elsewhere in the file.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/core/paths.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"

namespace {
using namespace engine;
using nlohmann::json;

class BenchLoadCar : public Component {
    ENGINE_COMPONENT(BenchLoadCar)
public:
    float speed = 0;
    int lane = 0;
    std::string label;
    Vector3 offset;
    Color tint;
    Handle<GameObject> target;
    Handle<BenchLoadCar> leader;
    void VisitFields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("lane", lane);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("target", target);
        v.Field("leader", leader);
    }
};
ENGINE_REGISTER_COMPONENT(BenchLoadCar, "BenchLoadCar", engine::Component)

class BenchLoadWheel : public Component {
    ENGINE_COMPONENT(BenchLoadWheel)
public:
    float radius = 0.3f;
    Handle<Transform> hub;
    void VisitFields(FieldVisitor& v) override {
        v.Field("radius", radius);
        v.Field("hub", hub);
    }
};
ENGINE_REGISTER_COMPONENT(BenchLoadWheel, "BenchLoadWheel", engine::Component)

constexpr int kCars = 500;
constexpr int kChildren = 3;

json MakeScene() {
    json objects = json::array();
    long long id = 1;
    for (int car = 0; car < kCars; ++car) {
        long long carId = id++;
        long long other = 1 + ((car + 7) % kCars) * (kChildren + 1);  // another car's id
        json j = {{"id", carId},
                  {"name", "Car " + std::to_string(car)},
                  {"tag", "Untagged"},
                  {"layer", "Default"},
                  {"position", {car % 25 * 4.0, 0, car / 25 * 6.0}},
                  {"rotation", {0, car % 360, 0}},
                  {"scale", {1, 1, 1}}};
        j["components"] = json::array(
            {{{"type", "BenchLoadCar"},
              {"fields",
               {{"speed", 10 + car % 30},
                {"lane", car % 4},
                {"label", "car-" + std::to_string(car)},
                {"offset", {0, 0.5, 1}},
                {"tint", {0.2, 0.4, 0.8, 1}},
                {"target", {{"object", other}}},
                {"leader", {{"object", other}, {"component", "BenchLoadCar"}}}}}}});
        json children = json::array();
        for (int c = 0; c < kChildren; ++c) {
            long long childId = id++;
            children.push_back({{"id", childId},
                                {"name", "Wheel " + std::to_string(c)},
                                {"position", {c - 1.0, -0.3, 0.8}},
                                {"components",
                                 json::array({{{"type", "BenchLoadWheel"},
                                               {"fields", {{"radius", 0.35}, {"hub", {{"object", carId}}}}}}})}});
        }
        j["children"] = std::move(children);
        objects.push_back(std::move(j));
    }
    return {{"objects", std::move(objects)}};
}

class HeadlessEngine {
public:
    HeadlessEngine() {
        dataDir_ = TempDir("chase-bench-data-XXXXXX");
        assetsDir_ = TempDir("chase-bench-assets-XXXXXX");
        EngineOptions options;
        options.dataDir = dataDir_;
        options.silentAudio = true;
        options.drawEveryFrame = false;
        EngineLoop::Start(options, CreateNullPlatform());
        SceneManager::CreateScene("Bench");
        std::filesystem::create_directories(assetsDir_ + "/scenes");
        std::ofstream(assetsDir_ + "/scenes/Big.json") << MakeScene().dump();
        Paths::SetAssetsDir(assetsDir_);
    }
    ~HeadlessEngine() {
        EngineLoop::Shutdown();
        Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        std::filesystem::remove_all(assetsDir_, ec);
    }

private:
    static std::string TempDir(const char* name) {
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        return mkdtemp(pattern.data()) ? pattern : std::string();
    }
    std::string dataDir_, assetsDir_;
};

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    HeadlessEngine engine;
    for (auto _ : state) {
        Scene scene = SceneManager::LoadSceneNow("Big", LoadSceneMode::Additive);
        benchmark::DoNotOptimize(scene.handle);
        state.PauseTiming();
        if (World::Instance().ObjectCount() != kCars * (kChildren + 1)) state.SkipWithError("scene did not load");
        SceneManager::UnloadSceneAsync("Big");
        EngineLoop::Frame(1.0 / 60);  // unloads and compacts the world
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCars * (kChildren + 1));
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
