/*
 * Waits loadDelayTime seconds, then lets Load check the city buildings and load loadScene, while
 * Update turns the spinner.
 */
#include "menus/loading.h"

#include "engine/scene/scene_manager.h"
#include "game/props/city_building_scene.h"

ENGINE_REGISTER_COMPONENT(Loading, "Loading", engine::Component, ENGINE_METHOD(Loading, Load))

void Loading::Start() { Invoke("Load", loadDelayTime); }

void Loading::Update() {
    // Scaling by the frame time keeps the speed independent of frame rate: a 0.02 s frame turns it
    // by -6.
    if (loader) loader->Rotate({0, 0, -300 * engine::Time::deltaTime()});
}

void Loading::Load() {
    CityBuildingScene::CheckCityBuilding();
    if (useAsync)
        engine::SceneManager::LoadSceneAsync(loadScene);
    else
        engine::SceneManager::LoadScene(loadScene);
}

void Loading::VisitFields(engine::FieldVisitor& v) {
    v.Field("loader", loader);
    v.Field("useAsync", useAsync);
    v.Field("loadDelayTime", loadDelayTime);
    v.Field("loadScene", loadScene);
}
