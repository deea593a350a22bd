#include "services/sdk_manager.h"

#include <string>

ENGINE_REGISTER_COMPONENT(SDKManager, "SDKManager", engine::Component)

bool SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList) {
    engine::Log::Info("SDKManager: interstitial at position " + std::to_string(static_cast<int>(adPosition)) +
                      (ignoreMoreGameList ? " (more-games list ignored)" : "") + " not shown: no ad layer");
    return false;
}

void SDKManager::OpenFacebook() { engine::Log::Info("SDKManager: OpenFacebook: no link opener yet"); }

void SDKManager::OpenTwitter() { engine::Log::Info("SDKManager: OpenTwitter: no link opener yet"); }

void SDKManager::OpenMoreGames(bool useWebPage, MoreGameDialogType dialogType, const std::string& fromTag) {
    engine::Log::Info("SDKManager: OpenMoreGames (web page " + engine::ToText(useWebPage) + ", dialog " +
                      std::to_string(static_cast<int>(dialogType)) + ", from \"" + fromTag +
                      "\"): no promotion layer yet");
}
