// Loading a scene file of 2,000 objects: 500 cars, each with three children, components with
// fields and references to objects and components elsewhere in the file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/core/paths.h"
#include "engine/core/temp_folder.h"
#include "engine/runtime/engine_loop.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/scene_manager.h"

namespace {
using namespace engine;
using nlohmann::json;

// Mixes numbers, text, a vector, a colour and two kinds of handle, so that loading one car
// exercises several field conversions and reference lookups.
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
    // The names must match the keys that MakeScene writes under "fields"; a field renamed on one
    // side only would no longer be filled from the file.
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
    // The file names only the car's object id for this field and no component, unlike "leader",
    // which gives both.
    Handle<Transform> hub;
    void VisitFields(FieldVisitor& v) override {
        v.Field("radius", radius);
        v.Field("hub", hub);
    }
};
ENGINE_REGISTER_COMPONENT(BenchLoadWheel, "BenchLoadWheel", engine::Component)

constexpr int kCars = 500;
// With 500 cars this makes 500 * (1 + 3) = 2000 objects. The ids, the count check and the item
// rate all derive from these two constants.
constexpr int kChildren = 3;

json MakeScene() {
    json objects = json::array();
    // Ids count up from 1, each car directly followed by its children, so car n has id 1 + n * 4.
    // The reference formula below relies on this order.
    long long id = 1;
    for (int car = 0; car < kCars; ++car) {
        long long carId = id++;
        // Car 0 points at car 7, id 29, which comes later in the file; car 495 wraps round to car
        // 2, id 9. So most references point forward and those of the last seven cars point back.
        long long other = 1 + ((car + 7) % kCars) * (kChildren + 1);  // another car's id
        json j = {{"id", carId},
                  {"name", "Car " + std::to_string(car)},
                  {"tag", "Untagged"},
                  {"layer", "Default"},
                  {"position", {car % 25 * 4.0, 0, car / 25 * 6.0}},
                  {"rotation", {0, car % 360, 0}},
                  {"scale", {1, 1, 1}}};
        // nlohmann turns a bare brace list into an object when all its elements are pairs that
        // start with a string; json::array states that this is a list.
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

// A headless engine reading its assets from a folder that holds only the big scene.
class BigSceneAssets {
public:
    BigSceneAssets() : assets_("chase-bench-assets") {
        std::filesystem::create_directories(assets_.File("scenes"));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load can read it.
        std::ofstream(assets_.File("scenes/Big.json")) << MakeScene().dump();
        Paths::SetAssetsDir(assets_.Path());
    }
    // Runs before the members are destroyed, so the assets path no longer names the temporary
    // folder when that folder and then the session go.
    ~BigSceneAssets() { Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS); }

private:
    // Declared first, so the engine is up before the folder is made and goes down after it.
    HeadlessSession session_{"Bench"};
    TempFolder assets_;
};

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    BigSceneAssets assets;
    for (auto _ : state) {
        Scene scene = SceneManager::LoadSceneNow("Big", LoadSceneMode::Additive);
        benchmark::DoNotOptimize(scene.handle);
        state.PauseTiming();
        // The load is additive and the count must match exactly, so objects left from the previous
        // iteration would fail this check as surely as missing ones. Checking and unloading happen
        // with the timer paused.
        if (World::Instance().ObjectCount() != kCars * (kChildren + 1)) state.SkipWithError("scene did not load");
        SceneManager::UnloadSceneAsync("Big");
        EngineLoop::Frame(1.0 / 60);  // unloads and compacts the world
        state.ResumeTiming();
    }
    // Counts objects rather than scenes, so the reported rate is objects loaded per second.
    state.SetItemsProcessed(state.iterations() * kCars * (kChildren + 1));
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
