#include "services/sdk_manager.h"

#include <string>

ENGINE_REGISTER_COMPONENT(SDKManager, "SDKManager", engine::Component)

bool SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList) {
    engine::Log::Info("SDKManager: interstitial at position " + std::to_string(static_cast<int>(adPosition)) +
                      (ignoreMoreGameList ? " (more-games list ignored)" : "") + " not shown: no ad layer");
    return false;
}
