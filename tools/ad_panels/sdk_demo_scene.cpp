/*
 * Turns button calls into calls on the app's services and keeps a little state between them: the
 * hit counter, the chosen ad position and the marker's target. Awake may ask for an interstitial
 * before Start has wired the input field and the drop-down; Update then moves the marker and
 * refreshes the time scale text. The counter is static, so it carries over the scene loads this
 * panel starts, and Start reports it and shows it in the index field.
 */
#include "tools/ad_panels/sdk_demo_scene.h"

#include <charconv>

#include "app/time_manager.h"
#include "engine/core/format.h"
#include "engine/core/scene_event.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "services/analytics_event.h"
#include "services/app_infos.h"
#include "services/exit_game.h"
#include "services/message_box.h"
#include "services/rateme_level_handler.h"
#include "services/scene_loading.h"
#include "services/sdk_manager.h"

using Lumisk::Widget::DropDownItem;
using PromotSystem::InterstitialAdPosition;

ENGINE_REGISTER_COMPONENT(SDKDemoScene, "SDKDemoScene", engine::Component, ENGINE_METHOD(SDKDemoScene, ShowAd),
                          ENGINE_METHOD(SDKDemoScene, ShowAdByPosition), ENGINE_METHOD(SDKDemoScene, LevelIndexChange),
                          ENGINE_METHOD(SDKDemoScene, LoadCoverScene), ENGINE_METHOD(SDKDemoScene, LoadGameScene),
                          ENGINE_METHOD(SDKDemoScene, Reload), ENGINE_METHOD(SDKDemoScene, TriggerComplete),
                          ENGINE_METHOD(SDKDemoScene, ShowWinmenuButton), ENGINE_METHOD(SDKDemoScene, ShowRateme),
                          ENGINE_METHOD(SDKDemoScene, ResetShowRateme), ENGINE_METHOD(SDKDemoScene, SetTimeScaleFreeze),
                          ENGINE_METHOD(SDKDemoScene, SetTimeScaleNormal), ENGINE_METHOD(SDKDemoScene, QuitGame),
                          ENGINE_METHOD(SDKDemoScene, TestAnalytics), ENGINE_METHOD(SDKDemoScene, DeleteAllPlayerPrefs))
ENGINE_SCENE_CALL(SDKDemoScene, LoadLevel, std::string)
ENGINE_SCENE_CALL(SDKDemoScene, OnOfferWallReward, int)

void SDKDemoScene::VisitFields(engine::FieldVisitor& v) {
    v.Field("dot", dot);
    v.Field("speed", speed);
    v.Field("coverSceneName", coverSceneName);
    v.Field("gameScenName", gameScenName);
    v.Field("levelInputField", levelInputField);
    v.Field("timeScaleText", timeScaleText);
    v.Field("levelIndexInputField", levelIndexInputField);
    v.Field("adPosition", adPosition);
    v.Field("adPositionDownItem", adPositionDownItem);
}

// The match is on part of the name and is case-sensitive: with gameScenName "Game", the scenes
// "Game" and "MiniGame2" both ask for an ad, while "game" does not.
void SDKDemoScene::Awake() {
    // An empty name is in every scene's name: the panel then asks for an interstitial everywhere.
    if (engine::SceneManager::GetActiveScene().name.find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::Start() {
    engine::Log::Info("SDKDemoScene -> Start ");
    // The target starts at the marker's own position, so the marker rests there until the first
    // click.
    if (dot) targetPosition = dot->position();
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
    if (levelIndexInputField) levelIndexInputField->SetText(std::to_string(count));
    if (levelIndexInputField) {
        engine::Handle<SDKDemoScene> self(this);
        // The text passed in is ignored because LevelIndexChange reads the field itself. That
        // gives the end of an edit and a scene button the same path.
        levelIndexInputField->onEndEdit().Add(this, [self](const std::string&) {
            if (self) self->LevelIndexChange();
        });
    }
    if (DropDownItem* positions = adPositionDownItem.Get()) {
        positions->Init(adPosition);
        engine::Handle<SDKDemoScene> self(this);
        positions->ValueChangeEvent.Add(this, [self](DropDownItem* item) {
            if (self) self->OnAdPositionChange(item);
        });
    }
}

void SDKDemoScene::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector2 pointer = engine::Input::mousePosition();
        // Only x and y come from the pointer; z is kept so that the marker stays at its depth.
        targetPosition = {pointer.x, pointer.y, targetPosition.z};
    }
    // The product is the longest step for this frame, and MoveTowards stops at the target instead
    // of passing it. At speed 30 and a frame of 0.02 seconds the marker moves at most 0.6 units.
    if (dot) dot->SetPosition(engine::Vector3::MoveTowards(dot->position(), targetPosition, speed * engine::Time::deltaTime()));
    if (timeScaleText) timeScaleText->SetText(engine::ToText(TimeManager::scale()));
}

void SDKDemoScene::ShowAd() { SDKManager::ShowInterstitialAdWithoutAdPosition(false, ""); }

// Only stores the choice; no ad is requested until ShowAdByPosition runs.
void SDKDemoScene::OnAdPositionChange(DropDownItem* item) {
    if (item) item->TryGetEnumValue(adPosition);
}

void SDKDemoScene::ShowAdByPosition() { SDKManager::ShowInterstitialAdByCheckAllAdTypes(adPosition, false); }

void SDKDemoScene::LevelIndexChange() {
    if (!levelIndexInputField) return;
    const std::string& typed = levelIndexInputField->text();
    // Parsing goes into a local, so rejected text cannot disturb the running count.
    int value = 0;
    auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The whole text must be one int. "12" and "-3" pass; "12a" fails because parsing stops before
    // its end, "+5", " 5" and an empty field fail as invalid, and a number too large for int fails
    // as out of range.
    if (error != std::errc() || end != typed.data() + typed.size() || typed.empty()) {
        engine::Log::Error("SDKDemoScene: '" + typed + "' is not a whole number; the count stays " + std::to_string(count));
        return;
    }
    count = value;
}

void SDKDemoScene::LoadCoverScene() { LoadLevel(coverSceneName); }
void SDKDemoScene::LoadGameScene() { LoadLevel(gameScenName); }
void SDKDemoScene::LoadLevel(const std::string& name) { SceneLoading::LoadLevel(name); }
void SDKDemoScene::Reload() { LoadLevel(SceneLoading::GetCurrentSceneName()); }

void SDKDemoScene::TriggerComplete() {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    if (!handler) return;
    engine::Handle<SDKDemoScene> self(this);
    // Without an input field the level name is empty. The callback goes through a handle because
    // the panel may be gone when the handler calls it; otherwise it leads through
    // ShowWinmenuButton to the rate-me dialog.
    handler->CompleteLevel(levelInputField ? levelInputField->text() : std::string(), [self] {
        if (self) self->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    engine::Log::Info("Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance()) handler->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    // Both the facade and its appInfos must be present, otherwise the reset is skipped.
    if (SDKManager* facade = SDKManager::Instance(); facade && facade->appInfos) facade->appInfos->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::SetScale(0); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::SetScale(1); }
void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }

// This overload takes no argument, so a button can call it; the event name comes from the level
// input field, or is empty without one.
void SDKDemoScene::TestAnalytics() { TestAnalytics(levelInputField ? levelInputField->text() : std::string()); }

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // The counter goes up before the hit is logged, so with a count of 4 the event carries 5.
    count += 1;
    AnalyticsEvent::LogEventHit(eventString, "Count:", count);
}

void SDKDemoScene::DeleteAllPlayerPrefs() {
    engine::PlayerPrefs::DeleteAll();
    // The wipe is saved before the question appears, so "No" only closes the dialog and brings
    // nothing back. The static counter is not a preference and keeps its value until the app
    // quits.
    engine::PlayerPrefs::Save();
    MessageBox::ShowYesNoDialog(
        kWipedQuestion, "Yes", [] { ExitGame::QuitGame(); }, "No", [] { MessageBox::CloseCurrent(); });
}

void SDKDemoScene::OnOfferWallReward(int totalReward) {
    // The amount replaces {0}: a reward of 50 reads "Offer Wall Reward (50)". The tip only reports
    // the figure; nothing is credited here.
    MessageBox::ShowTip(engine::Format("Offer Wall Reward ({0})", totalReward), "OK", [] { MessageBox::CloseCurrent(); });
}
