#pragma once
// The loading scene out of a level. Only the way in exists so far: it remembers where to go and
// opens the "LeaveGameLoading" scene.

#include <string>

#include "engine/core/core.h"

class leaveGameLoading : public engine::Component {
    ENGINE_COMPONENT(leaveGameLoading)
public:
    static constexpr const char* kSceneName = "LeaveGameLoading";
    static void LeaveGame(const std::string& targetScene);

    static inline std::string targetLoadScene;
};
