/*
 * Answers the base unit's two questions, whether a game is ready and which one to show, by asking
 * the hub anew on each call, so no pick is stored here.
 */
#include "promotion/views/promot_full_screen_interstital.h"

#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotFullScreenInterstital, "PromotSystem.PromotFullScreenInterstital", PromotSystem::PromotItem)

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub && hub->IsPromotFullScreenInterstitialReady();
}

std::optional<PromotResponseGameInfoAndResource> PromotFullScreenInterstital::GetPromotInfo(const PromotResponseGameInfo* cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    // An empty pick makes the base clear its rows, so a missing hub needs no other handling.
    if (!hub) return std::nullopt;
    return hub->GetPromotFullScreenInterstitialInfo(true, cullItem);
}

}  // namespace PromotSystem
