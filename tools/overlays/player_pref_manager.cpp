/*
 * Empties the preferences store on request, and exposes a set of points and an angle to the
 * inspector. The wipe is static, so the developer panel can run it without a component in the
 * scene, while the registered instance method lets a scene button reach the same code.
 */
#include "tools/overlays/player_pref_manager.h"

#include "engine/prefs/player_prefs.h"

using namespace engine;

void PlayerPrefManager::ClearAllPlayerPref() {
    // The save follows at once, so that the emptied store is what is kept and not just what is in
    // memory.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

void LineMathfTestDemo::VisitFields(FieldVisitor& v) {
    v.Field("targetPoint", targetPoint);
    v.Field("point1", point1);
    v.Field("point2", point2);
    v.Field("resultPoint", resultPoint);
    v.Field("resultPosition", resultPosition);
    v.Field("anglePivotPoint", anglePivotPoint);
    v.Field("angle", angle);
}

ENGINE_REGISTER_COMPONENT(PlayerPrefManager, "PlayerPrefManager", engine::Component,
                          ENGINE_METHOD(PlayerPrefManager, ClearPlayerPref))
ENGINE_REGISTER_COMPONENT(LineMathfTestDemo, "LineMathfTestDemo", engine::Component)
