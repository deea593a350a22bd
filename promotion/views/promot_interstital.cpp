/*
 * Supplies the base unit with the hub's interstitial pick; the hub is looked up on each call, and
 * the base decides when to ask and what to redraw.
 */
#include "promotion/views/promot_interstital.h"

#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotInterstital, "PromotSystem.PromotInterstital", PromotSystem::PromotItem)

bool PromotInterstital::IsPromotInfoReady() {
    // No hub means not ready, which makes the base hide its root and clear its rows.
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub && hub->IsPromotInterstitialReady();
}

std::optional<PromotResponseGameInfoAndResource> PromotInterstital::GetPromotInfo(const PromotResponseGameInfo* cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    if (!hub) return std::nullopt;
    return hub->GetPromotInterstitialInfo(true, cullItem);
}

}  // namespace PromotSystem
