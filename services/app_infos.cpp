/*
 * Remembers whether the rate-me prompt is off and builds the link to the game's store page.
 * ShowGameRatePage ties the two together: it stores the switch and opens what GetGameMarketUrl
 * returns. The switch lives in the preferences under ratemePrefsKey, not in the object, so
 * instances with the same key share it.
 */
#include "services/app_infos.h"

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "promotion/data/promot_platform.h"

ENGINE_REGISTER_COMPONENT(AppInfos, "AppInfos", engine::Component, ENGINE_METHOD(AppInfos, ShowGameRatePage),
                          ENGINE_METHOD(AppInfos, ResetRateme))

void AppInfos::VisitFields(engine::FieldVisitor& v) {
    v.Field("appMarkDetailUrl", appMarkDetailUrl);
    v.Field("AndroidBundleID", AndroidBundleID);
    v.Field("iOSAppID", iOSAppID);
    v.Field("ratemePrefsKey", ratemePrefsKey);
}

// A key that was never stored reads as 0, so the prompt starts enabled; only the value 1 disables
// it.
bool AppInfos::IsRatemeDisabled() const { return engine::PlayerPrefs::GetInt(ratemePrefsKey, 0) == 1; }
void AppInfos::SetRatemeDisabled(bool disabled) { engine::PlayerPrefs::SetInt(ratemePrefsKey, disabled ? 1 : 0); }
void AppInfos::ResetRateme() { engine::PlayerPrefs::SetInt(ratemePrefsKey, 0); }

void AppInfos::ShowGameRatePage() {
    // Asking for the page counts as having rated: the prompt is off from here on, whatever the
    // player does there, until ResetRateme.
    engine::PlayerPrefs::SetInt(ratemePrefsKey, 1);
    PromotSystem::PromotPlatform::OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
    std::string link = appMarkDetailUrl;
    if (link.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        link = MarketUrlOf(AndroidBundleID);
    }
    engine::Log::Info("app Page:" + link);
    return link;
}

std::string AppInfos::GetBundleIdentifier() { return engine::Application::identifier(); }
std::string AppInfos::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name; }
