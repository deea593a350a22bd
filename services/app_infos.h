/*
 * Gives other code the store link and the stored rate-me switch, through one component whose four
 * text fields are visited by name.
 */
#pragma once
// The game's own store page and the rate-me switch, set on the facade's template.

#include <string>

#include "engine/core/core.h"

class AppInfos : public engine::Component {
    ENGINE_COMPONENT(AppInfos)
public:
    static constexpr const char* kDefaultRatemeKey = "ratemeDisabled";

    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    // The name of the preference, not its value; under a changed key, a choice stored earlier is
    // no longer found.
    std::string ratemePrefsKey = kDefaultRatemeKey;

    bool IsRatemeDisabled() const;
    void SetRatemeDisabled(bool disabled);
    void ResetRateme();
    void ShowGameRatePage();
    // Not const, because building the link without appMarkDetailUrl writes AndroidBundleID.
    std::string GetGameMarketUrl();
    static std::string MarketUrlOf(const std::string& identifier) { return "market://details?id=" + identifier; }
    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName();

    void VisitFields(engine::FieldVisitor& v) override;
};
