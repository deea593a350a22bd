#pragma once
// A promotion display unit: a unit showing a promoted game's video, drawn from the hub's video games (ready ones only).

#include "promotion/views/promot_item.h"

namespace PromotSystem {

class PromotVideo : public PromotItem {
    ENGINE_COMPONENT(PromotVideo)
public:
    bool IsPromotInfoReady() override;
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* cullItem) override;
};

}  // namespace PromotSystem
