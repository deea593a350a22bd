#pragma once
// A fresh engine with the ad facade made from its template, the ad network set as the test asks.
// Header-only: the test program compiles only *_test.cpp files under this folder.

#include <string>

#include "engine/core/core.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/app_suspension.h"
#include "engine/runtime/engine_loop.h"
#include "engine/core/screen.h"
#include "promotion/views/promot_banner.h"
#include "promotion/views/promot_full_screen_interstital.h"
#include "promotion/views/promot_interstital.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_moregames.h"
#include "promotion/views/promot_system_managers.h"
#include "sdk/ads/mediation_sdk.h"
#include "services/mediation_ads_managers.h"
#include "services/sdk_manager.h"
#include "support/engine_fixture.h"
#include "support/outside_services.h"
#include "support/screen_clicks.h"

namespace ads_testing {

class AdLayerFixture : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        SDKManager::houseAdRoll = nullptr;
        testing_support::QuietAds();
        EngineFixture::TearDown();
    }
    // The facade, with the network filling (paid ads loaded after a few frames) or not.
    SDKManager* MakeFacade(bool fill) {
        if (fill)
            testing_support::FillingAds(0.05, 2);
        else
            testing_support::QuietAds();
        SDKManager* facade = SDKManager::Instance();
        StepSeconds(0.2);
        return facade;
    }
    static PromotSystem::PromotSystemManagers* Hub() { return PromotSystem::PromotSystemManagers::Instance(); }
    // A house-ad kind ready (one candidate game with nothing to download) or not, as a new game
    // list leaves it: the kind's ready list is rebuilt on the next test.
    static void SetHouseReady(std::vector<PromotSystem::PromotResponseGameInfoAndResource>& candidates,
                              std::vector<PromotSystem::PromotResponseGameInfoAndResource>& readyGames, bool ready) {
        candidates.clear();
        readyGames.clear();
        if (!ready) return;
        candidates.emplace_back().game_id = "house";
        // The template names the pictures each kind shows; this game needs none.
        if (auto* hub = Hub()) {
            hub->promotInterstitialResourceTypes.clear();
            hub->promotFullScreenInterstitialResourceTypes.clear();
        }
    }
    // Which house ad is on screen, then both hidden again, as their close buttons do.
    struct HouseShown {
        int interstitial = 0, fullScreen = 0;
    };
    static HouseShown TakeHouseShown() {
        auto* hub = Hub();
        if (!hub) return {};
        HouseShown shown{hub->IsInDisplaying(hub->currentPromotInterstital) ? 1 : 0,
                         hub->IsInDisplaying(hub->currentPromotFullScreenInterstital) ? 1 : 0};
        PromotSystem::PromotItem::Hide(hub->currentPromotInterstital);
        PromotSystem::PromotItem::Hide(hub->currentPromotFullScreenInterstital);
        return shown;
    }
    static int Counted(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0); }
    static engine::Vector2 CloseButtonOnScreen() {
        return {sdk::ads::MediationSdk::closeButtonX(),
                static_cast<float>(engine::Screen::height()) - sdk::ads::MediationSdk::closeButtonY()};
    }
    // A tap at a screen point (origin bottom left) through the session's input timeline.
    static void TapAt(engine::Vector2 at) { ASSERT_TRUE(testing_support::ClickAt(at)) << "start the session with a timeline"; }
    // A click on a menu's named button once the fade before it has cleared, then frames until
    // 'scene' is active, closing no ad.
    bool ClickAndWait(const std::string& button, const std::string& scene) {
        for (int i = 0; i < 60 * 3 && engine::GameObject::Find("changer"); ++i) Step(1);
        if (!testing_support::Click(button)) return false;
        for (int i = 0; i < 60 * 4 && testing_support::ActiveScene() != scene; ++i) Step(1);
        return testing_support::ActiveScene() == scene;
    }
};

}  // namespace ads_testing
