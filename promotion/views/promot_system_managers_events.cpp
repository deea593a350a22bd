#include "promotion/views/promot_system_managers.h"

#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

void PromotSystemManagers::AddDisplayedEvent(PromotDetailFillItem*, bool) {}
void PromotSystemManagers::AddClickEvent(PromotDetailFillItem*) {}
void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo*, const std::string&) {}
void PromotSystemManagers::SendBroadcastClickEvent(const PromotResponseBroadcastInfo&) {}
void PromotSystemManagers::SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo&) {}
void PromotSystemManagers::SendFavoriteTagEventToServer(const PromotResponseGameInfo&) {}
void PromotSystemManagers::CheckAutoSendDelayEvents() {}
void PromotSystemManagers::CheckSendFirstClickAndEachClickEvent() {}
void PromotSystemManagers::CheckSendInnerInstallOtherEvent() {}

}  // namespace PromotSystem
