#pragma once
// A promotion display unit: the interstitial house ad, drawn from the hub's interstitial games.

#include "promotion/views/promot_item.h"

namespace PromotSystem {

class PromotInterstital : public PromotItem {
    ENGINE_COMPONENT(PromotInterstital)
public:
    bool IsPromotInfoReady() override;
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* cullItem) override;
};

}  // namespace PromotSystem
