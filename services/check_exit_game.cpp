/*
 * Watches for the Escape key each frame and opens one exit dialog at a time. Update checks the
 * template first, then MayOpen, loads the template, asks for the interstitial and makes the copy.
 * The handle to that copy is what the next MayOpen looks at to refuse a second dialog.
 */
#include "services/check_exit_game.h"

#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_system_managers.h"
#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(CheckExitGame, "CheckExitGame", engine::Component)

void CheckExitGame::VisitFields(engine::FieldVisitor& v) {
    v.Field("showAdaBeforeDialog", showAdaBeforeDialog);
    v.Field("exitGamePrefab", exitGamePrefab);
}

bool CheckExitGame::MayOpen() const {
    // Matches part of the name, with case: "LoadingMain" blocks the dialog, "loading" does not.
    if (engine::SceneManager::GetActiveScene().name.find("Loading") != std::string::npos) return false;
    // A dialog already asked to be destroyed counts as closed, so the key works again without
    // waiting for it to go.
    if (exitGameInstance && !exitGameInstance->IsDestroyRequested()) return false;
    // Without a promotion hub its two checks are skipped; the more-games list is still checked.
    if (auto* hub = PromotSystem::PromotSystemManagers::existing())
        if (hub->InShowingInterstitalTypePromotItem() || hub->InShowingPromotMoregames()) return false;
    return !PromotSystem::PromotMoreGamesList::InShowingPromotMoregameList();
}

void CheckExitGame::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Checked at the key: a missing template says so on every press and nothing opens.
    if (exitGamePrefab.empty() || !engine::Resources::Exists(exitGamePrefab)) {
        engine::Log::Error(name() + ": the exit dialog template " +
                           (exitGamePrefab.empty() ? std::string("is not set") : "\"" + exitGamePrefab + "\" is missing") +
                           "; the back key opens nothing");
        return;
    }
    if (!MayOpen()) return;
    auto original = engine::Resources::Load(exitGamePrefab);
    if (!original) return;  // Load has said why
    // Asked for only once the template is loaded, so a failed load does not bring up an
    // advertisement with no dialog to follow.
    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::ExitDialog, false);
    engine::GameObject* copy = engine::Instantiate(*original);
    if (!copy) return;  // Instantiate has said why
    copy->SetName("ExitGame");
    engine::EventSystem::EnsureOn(copy);
    exitGameInstance = copy;
}
