#include "promotion/views/promot_offer_wall_list.h"

#include <charconv>

#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotOfferWallList, "PromotSystem.PromotOfferWallList", engine::Component)

int PromotOfferWallList::GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError) {
    const std::string& text = gameInfo.gtoken;
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) value = 0;
    if (value == 0 && logEmptyError) PromotDebug::LogError("Error Offer Wall Token Value: (" + text + ")");
    return value;
}

bool PromotOfferWallList::CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo) {
    return !gameInfo.gtoken_desc.empty() && GetOfferWallRewardValue(gameInfo, false) != 0;
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem) {
    if (item) item->isOfferWallRewardItem = isOfferWallRewardItem;
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(const std::vector<engine::Handle<PromotDetailFillItem>>* items,
                                                     bool isOfferWallRewardItem) {
    if (!items) return;
    for (const auto& item : *items) SetOfferWallRewardItemFlag(item.Get(), isOfferWallRewardItem);
}

void PromotOfferWallList::AddOfferWallItem(const PromotDetailFillItem* item) {
    PromotDebug::Log(std::string("PromotOfferWallList.AddOfferWallItem: the offer wall is not built yet; ") +
                     (item && item->info() ? item->info()->game_id : std::string("no game")) + " is not recorded");
}

bool PromotOfferWallList::CheckNeedClaimReward(bool) {
    PromotDebug::Log("PromotOfferWallList.CheckNeedClaimReward: the offer wall is not built yet; no reward waits");
    return false;
}

void PromotOfferWallList::CheckUpdateErrorRewardValue() {
    PromotDebug::Log("PromotOfferWallList.CheckUpdateErrorRewardValue: the offer wall is not built yet");
}

}  // namespace PromotSystem
