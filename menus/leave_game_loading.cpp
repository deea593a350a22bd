#include "menus/leave_game_loading.h"

#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(leaveGameLoading, "leaveGameLoading", engine::Component)

void leaveGameLoading::LeaveGame(const std::string& targetScene) {
    targetLoadScene = targetScene;
    engine::SceneManager::LoadScene(kSceneName);
}
