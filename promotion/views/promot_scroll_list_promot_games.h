#pragma once
// A game list showing the hub's promoted games in one go, as soon as the hub has them.

#include "promotion/views/promot_scroll_list.h"

namespace PromotSystem {

class PromotScrollList_PromotGames : public PromotScrollList {
    ENGINE_COMPONENT(PromotScrollList_PromotGames)
public:
    void Init() override;
};

}  // namespace PromotSystem
