/*
 * Feeds a promoted-item view from the shared hub by passing both of its queries straight on; while
 * no hub exists, the view counts as not ready and gets no entry.
 */
#include "promotion/views/promot_video.h"

#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotVideo, "PromotSystem.PromotVideo", PromotSystem::PromotItem)

bool PromotVideo::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub && hub->IsPromotVideoReady();
}

std::optional<PromotResponseGameInfoAndResource> PromotVideo::GetPromotInfo(const PromotResponseGameInfo* cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    if (!hub) return std::nullopt;
    return hub->GetPromotVideoInfo(cullItem);
}

}  // namespace PromotSystem
