#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotDetailFillItem, "PromotSystem.PromotDetailFillItem", engine::Component)

void PromotDetailFillItem::ClearInfo() {
    info_.reset();
    pendingDisplayReport_ = false;
}

void PromotDetailFillItem::VisitFields(engine::FieldVisitor& v) { v.Field("isOfferWallRewardItem", isOfferWallRewardItem); }

}  // namespace PromotSystem
