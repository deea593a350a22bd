#include "menus/game_links.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(GameLinks, "GameLinks", engine::Component, ENGINE_METHOD(GameLinks, FaceBookButton),
                          ENGINE_METHOD(GameLinks, TwitterButton), ENGINE_METHOD(GameLinks, MoreGameButton))

void GameLinks::FaceBookButton() { SDKManager::OpenFacebook(); }

void GameLinks::TwitterButton() { SDKManager::OpenTwitter(); }

void GameLinks::MoreGameButton() {
    SDKManager::OpenMoreGames(false, SDKManager::MoreGameDialogType::SplashMoreGameList, "");
}
