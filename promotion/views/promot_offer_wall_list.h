#pragma once
// The offer wall as the rest of the library meets it for now: the reward a game pays, whether a
// game belongs on the wall, and the rows' wall flag. The window and its histories come later;
// until then its other calls only log.

#include <vector>

#include "engine/core/core.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

class PromotDetailFillItem;

class PromotOfferWallList : public engine::Component {
    ENGINE_COMPONENT(PromotOfferWallList)
public:
    // The whole number in `gtoken`; 0 when it is empty or not a whole number (logged on request).
    static int GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError);
    // The game has a description and a reward.
    static bool CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo);
    static void SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem);
    static void SetOfferWallRewardItemFlag(const std::vector<engine::Handle<PromotDetailFillItem>>* items,
                                           bool isOfferWallRewardItem);

    static void AddOfferWallItem(const PromotDetailFillItem* item);
    static bool CheckNeedClaimReward(bool requireHasAddRewardEvent);
    static void CheckUpdateErrorRewardValue();
};

}  // namespace PromotSystem
