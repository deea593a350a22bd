#pragma once
// A promotion display unit: the full-screen interstitial house ad, drawn from the hub's full-screen games.

#include "promotion/views/promot_item.h"

namespace PromotSystem {

class PromotFullScreenInterstital : public PromotItem {
    ENGINE_COMPONENT(PromotFullScreenInterstital)
public:
    bool IsPromotInfoReady() override;
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* cullItem) override;
};

}  // namespace PromotSystem
