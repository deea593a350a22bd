#pragma once
// The loading scene out of a level: it remembers where to go, and two seconds after it opens it
// loads that scene while a spinner turns.

#include <string>

#include "engine/core/core.h"

class leaveGameLoading : public engine::Component {
    ENGINE_COMPONENT(leaveGameLoading)
public:
    static constexpr const char* kSceneName = "LeaveGameLoading";
    // Where a target without a scene file leads instead, so the player is not stranded.
    static constexpr const char* kFallbackScene = "Cover";

    static void LeaveGame(const std::string& targetScene);
    static inline std::string targetLoadScene;

    engine::Handle<engine::Transform> loader;  // the spinner

    void Start() override;
    void Update() override;
    void Load();

    void VisitFields(engine::FieldVisitor& v) override;
};
