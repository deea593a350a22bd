#pragma once
// A row that shows one promoted game. It holds the game it shows and whether an impression is
// waiting to be reported; drawing the game and the report itself come with the full row.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

class PromotDetailFillItem : public engine::Component {
    ENGINE_COMPONENT(PromotDetailFillItem)
public:
    // The row lists a game of the offer wall: it shows the reward and its clicks are recorded.
    bool isOfferWallRewardItem = false;
    // Ids of the resources the row shows, reported with its impressions and clicks.
    std::vector<std::string> resource_ids;

    const std::optional<PromotResponseGameInfoAndResource>& info() const { return info_; }
    bool hasPendingDisplayReport() const { return pendingDisplayReport_; }

    void FillInfo(const PromotResponseGameInfoAndResource& gameInfo) { info_ = gameInfo; }
    // Forgets the game and any impression not yet reported for it.
    void ClearInfo();
    // Marks the shown game's impression as waiting (restart) or drops a waiting one.
    void SendDisplayedPromotEvent(bool restart) { pendingDisplayReport_ = restart && info_.has_value(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::optional<PromotResponseGameInfoAndResource> info_;
    bool pendingDisplayReport_ = false;
};

}  // namespace PromotSystem
