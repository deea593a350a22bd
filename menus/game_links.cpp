#include "menus/game_links.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(GameLinks, "GameLinks", engine::Component, ENGINE_METHOD(GameLinks, FaceBookButton),
                          ENGINE_METHOD(GameLinks, TwitterButton), ENGINE_METHOD(GameLinks, MoreGameButton))

void GameLinks::FaceBookButton() { SDKManager::Instance()->OpenFacebook(); }

void GameLinks::TwitterButton() { SDKManager::Instance()->OpenTwitter(); }

void GameLinks::MoreGameButton() {
    SDKManager::Instance()->OpenMoreGames(false, SDKManager::MoreGameDialogType::SplashMoreGameList, "");
}
