#pragma once
// A game list showing the maker's other, unpromoted games page by page: the first page when the
// list starts, the next one on demand, until the hub's end mark completes it.

#include "promotion/views/promot_scroll_list.h"

namespace PromotSystem {

class PromotScrollList_UnPromotGames : public PromotScrollList {
    ENGINE_COMPONENT(PromotScrollList_UnPromotGames)
public:
    void Init() override;
    void LoadNextPage() override;

private:
    void AskFrom(int startIndex);
};

}  // namespace PromotSystem
