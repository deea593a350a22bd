/*
 * Shows the coin total from Main in a text, compared again at every Update, and opens the shop
 * scene. Start hides the add button when the active scene is the shop, judged by its name.
 */
#include "menus/coins.h"

#include "app/change_scene.h"
#include "app/extensity_method.h"
#include "app/main_store.h"
#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(Coins, "Coins", engine::Component, ENGINE_METHOD(Coins, OnShop))

void Coins::VisitFields(engine::FieldVisitor& v) {
    v.Field("text", text);
    v.Field("shopSceneName", shopSceneName);
    v.Field("addButton", addButton);
}

// Forwards to ExtensityMethod. Update doesn't use it and shows plain digits, so 12000 coins read
// "12000".
std::string Coins::ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                     const std::string& targetSeparatedString) {
    return ExtensityMethodLibrary::ExtensityMethod::ToSeparatedNumber(targetString, targetSeparatedCount,
                                                                      targetSeparatedString);
}

void Coins::Start() {
    if (addButton && engine::SceneManager::GetActiveScene().name == shopSceneName) addButton->SetActive(false);
}

void Coins::Update() {
    if (!text) return;
    // Set only on a change: a new text is laid out again.
    std::string shown = std::to_string(Main::Sington()->coins);
    if (text->text() != shown) text->SetText(std::move(shown));
}

void Coins::OnShop() { ChangeScene::StartChange("Shop", 1); }
