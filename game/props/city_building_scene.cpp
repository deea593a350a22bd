/*
 * Keeps at most one city by checking three signs of it before loading: a load in progress, a valid
 * scene of that name, and a live city object. The pending operation is shared by all callers, so
 * repeated checks during a load do not start another.
 */
#include "game/props/city_building_scene.h"

#include <memory>

#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(CityBuildingScene, "CityBuildingScene", engine::Component)

namespace {
std::shared_ptr<engine::AsyncOperation> pendingLoad;

// A load asked for in one engine session never finishes in the next.
[[maybe_unused]] const int kForgetOnShutdown = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        pendingLoad.reset();
        CityBuildingScene::hasbeenLoad = false;
    });

// Objects already marked for destruction do not count, so a departing city does not block a new
// one.
bool LiveCityObject() {
    for (CityBuildingScene* city : engine::FindObjectsOfType<CityBuildingScene>())
        if (!city->IsDestroyRequested() && !city->gameObject()->IsDestroyRequested()) return true;
    return false;
}
}  // namespace

bool CityBuildingScene::IsCityPresent() {
    // A finished load is forgotten first, so that from then on only the scene and its objects
    // decide.
    if (pendingLoad && pendingLoad->isDone()) pendingLoad.reset();
    if (pendingLoad) return true;
    if (engine::SceneManager::GetSceneByName(kCitySceneName).IsValid()) return true;
    return LiveCityObject();
}

void CityBuildingScene::CheckCityBuilding() {
    hasbeenLoad = IsCityPresent();
    if (hasbeenLoad) return;
    pendingLoad = engine::SceneManager::LoadSceneAsync(kCitySceneName, engine::LoadSceneMode::Additive);
    if (pendingLoad->failed()) {
        engine::Log::Error(std::string("CityBuildingScene: the city scene \"") + kCitySceneName +
                           "\" could not be added: " + pendingLoad->error());
        // Dropping the failed operation lets the next check try again.
        pendingLoad.reset();
        return;
    }
    hasbeenLoad = true;
}

void CityBuildingScene::Start() { hasbeenLoad = true; }
