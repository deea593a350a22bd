/*
 * Carries a scene name across a scene change in the static targetLoadScene: LeaveGame stores it
 * and opens the loading scene, whose component calls Load after a delay.
 */
#include "menus/leave_game_loading.h"

#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(leaveGameLoading, "leaveGameLoading", engine::Component,
                          ENGINE_METHOD(leaveGameLoading, Load))

void leaveGameLoading::LeaveGame(const std::string& targetScene) {
    // Stored before the load, because Load reads it from a new component in the other scene.
    targetLoadScene = targetScene;
    engine::SceneManager::LoadScene(kSceneName);
}

void leaveGameLoading::Start() { Invoke("Load", 2); }

void leaveGameLoading::Update() {
    if (loader) loader->Rotate({0, 0, -300 * engine::Time::deltaTime()});
}

void leaveGameLoading::Load() {
    std::string target = targetLoadScene;
    // An unknown name is logged and replaced by the fallback scene.
    if (!engine::SceneManager::SceneExists(target)) {
        engine::Log::Error("leaveGameLoading: no scene named \"" + target + "\"; going to \"" + kFallbackScene +
                           "\"");
        target = kFallbackScene;
    }
    engine::SceneManager::LoadScene(target);
}

void leaveGameLoading::VisitFields(engine::FieldVisitor& v) { v.Field("loader", loader); }
