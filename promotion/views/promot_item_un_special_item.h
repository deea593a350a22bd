#pragma once
// A promotion display unit drawing from the hub's ready group for the resource types it names;
// with no types it is never ready. The hub looks the group up on each call, so a change of the
// types takes effect at the next check.

#include <vector>

#include "promotion/views/promot_item.h"

namespace PromotSystem {

class PromotItem_UnSpecialItem : public PromotItem {
    ENGINE_COMPONENT(PromotItem_UnSpecialItem)
public:
    std::vector<PromotResourceType> resourceTypes;

    bool IsPromotInfoReady() override;
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* cullItem) override;

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace PromotSystem
