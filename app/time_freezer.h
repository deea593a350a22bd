#pragma once
// Takes a time lock for its own object when enabled and releases it when disabled, as its flags
// or the active scene's name decide.

#include <string>
#include <vector>

#include "engine/core/core.h"

class TimeFreezer : public engine::Component {
    ENGINE_COMPONENT(TimeFreezer)
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    // In a scene whose name holds one of these (any case), both flags count as set.
    std::vector<std::string> freezeTimeSceneKeywords;

    void CheckFreezeTime();
    void CheckUnFreezeTime();
    bool CheckSceneKeywords() const;
    void FreezeTime();
    void UnFreezeTime();
    static void FreezeTime(engine::GameObject* item);
    static void UnFreezeTime(engine::GameObject* item);

    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
    void VisitFields(engine::FieldVisitor& v) override;
};
