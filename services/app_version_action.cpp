/*
 * Walks a list of version actions at Start and runs those whose preference key is not yet 1. Start
 * hands the list to the static CheckAndInvoke, which calls each entry's own check in list order.
 */
#include "services/app_version_action.h"

#include <exception>

#include "engine/prefs/player_prefs.h"

ENGINE_REGISTER_COMPONENT(AppVersionAction, "AppVersionAction", engine::Component)

void AppVersionAction::Start() { SetVersionActions(); }

void AppVersionAction::SetVersionActions() { VersionAction::CheckAndInvoke({}); }

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& list) {
    for (const auto& action : list) action.CheckAndInvokeVersionAction();
    engine::Log::Info("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    std::string key = prefsKey();
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) {
        engine::Log::Info(key + " Has Been Invoke Addition Action");
        return;
    }
    // Marked before the action runs, so an action that throws still counts as done on the next
    // start.
    engine::PlayerPrefs::SetInt(key, 1);
    engine::Log::Info(key + " begin Invoke Addition Action");
    // Nothing thrown by an action leaves this method, so the later entries of the list still get
    // their turn.
    try {
        // An entry without an action is marked and logged like the others.
        if (additionAction) additionAction();
        engine::Log::Info(key + " end Invoke Addition Action");
    } catch (const std::exception& e) {
        engine::Log::Error(key + " exception Invoke Addition Action : " + e.what());
    } catch (...) {
        engine::Log::Error(key + " exception Invoke Addition Action : unknown");
    }
}
