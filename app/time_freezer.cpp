/*
 * Holds and releases a lock in TimeManager on behalf of the object this component sits on. Each
 * check acts when its own flag is set or a keyword matches, and the two flags are independent:
 * with only alwaysFreeze set and no match, disabling leaves the lock in place. No record of a held
 * lock is kept here.
 */
#include "app/time_freezer.h"

#include <algorithm>
#include <cctype>

#include "app/time_manager.h"
#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(TimeFreezer, "TimeFreezer", engine::Component,
                          ENGINE_METHOD(TimeFreezer, CheckFreezeTime), ENGINE_METHOD(TimeFreezer, CheckUnFreezeTime),
                          ENGINE_METHOD(TimeFreezer, FreezeTime), ENGINE_METHOD(TimeFreezer, UnFreezeTime))

namespace {
std::string Upper(std::string text) {
    // std::toupper is undefined for negative values, so each char is taken as unsigned.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

// Matches substrings, so "demo" fits a scene called "Demo3_Mobile2". An empty list matches
// nothing, while an empty keyword is found in every name.
bool TimeFreezer::CheckSceneKeywords() const {
    std::string sceneName = Upper(engine::SceneManager::GetActiveScene().name);
    return std::any_of(freezeTimeSceneKeywords.begin(), freezeTimeSceneKeywords.end(),
                       [&](const std::string& keyword) { return sceneName.find(Upper(keyword)) != std::string::npos; });
}

void TimeFreezer::FreezeTime() { FreezeTime(gameObject()); }
void TimeFreezer::UnFreezeTime() { UnFreezeTime(gameObject()); }
void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }

void TimeFreezer::VisitFields(engine::FieldVisitor& v) {
    v.Field("alwaysFreeze", alwaysFreeze);
    v.Field("alwaysUnFreeze", alwaysUnFreeze);
    v.Field("freezeTimeSceneKeywords", freezeTimeSceneKeywords);
}
