/*
 * Asks the hub for a game whose resources of the listed types are ready, handing over the current
 * type list on each call.
 */
#include "promotion/views/promot_item_un_special_item.h"

#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotItem_UnSpecialItem, "PromotSystem.PromotItem_UnSpecialItem", PromotSystem::PromotItem)

void PromotItem_UnSpecialItem::VisitFields(engine::FieldVisitor& v) {
    // The base fields must be visited too, or the unit would lose its rows, root and interval
    // settings.
    PromotItem::VisitFields(v);
    v.Field("resourceTypes", resourceTypes);
}

bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub && hub->IsPromotResourceReady(&resourceTypes);
}

std::optional<PromotResponseGameInfoAndResource> PromotItem_UnSpecialItem::GetPromotInfo(const PromotResponseGameInfo* cullItem) {
    // The hub may be gone since the readiness check, so it is tested again.
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    if (!hub) return std::nullopt;
    return hub->GetPromotResourceInfo(true, &resourceTypes, cullItem);
}

}  // namespace PromotSystem
