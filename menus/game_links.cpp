/*
 * Each button handler fetches the SDKManager instance and passes the press on to it; while there
 * is no instance, the press does nothing.
 */
#include "menus/game_links.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(GameLinks, "GameLinks", engine::Component, ENGINE_METHOD(GameLinks, FaceBookButton),
                          ENGINE_METHOD(GameLinks, TwitterButton), ENGINE_METHOD(GameLinks, MoreGameButton))

void GameLinks::FaceBookButton() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenFacebook();
}

void GameLinks::TwitterButton() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenTwitter();
}

void GameLinks::MoreGameButton() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->OpenMoreGames(false, SDKManager::MoreGameDialogType::SplashMoreGameList, "");
}
