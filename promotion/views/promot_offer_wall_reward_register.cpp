/*
 * Forwards each total raised by the wall's static reward event to a scene event, but only between
 * OnEnable and OnDisable. The listener id ties the two together, with 0 meaning not subscribed.
 */
#include "promotion/views/promot_offer_wall_reward_register.h"

#include <string>

#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotOfferWallRewardRegister, "PromotSystem.PromotOfferWallRewardRegister", engine::Component)

void PromotOfferWallRewardRegister::OnEnable() {
    // A repeated enable would otherwise add a second listener and pass each reward on twice.
    if (listener_) return;
    listener_ = PromotOfferWallList::OnOfferWallReward.Add(this, [this](int value) { ReceiveOfferReward(value); });
}

void PromotOfferWallRewardRegister::OnDisable() {
    if (!listener_) return;
    PromotOfferWallList::OnOfferWallReward.Remove(listener_);
    listener_ = 0;
}

void PromotOfferWallRewardRegister::ReceiveOfferReward(int value) {
    PromotDebug::Log(engine::Format("{0}.ReceiveOfferReward. value:({1})", name(), value));
    OnOfferWallRewardEvent.Invoke(std::to_string(value), name() + ".OnOfferWallRewardEvent");
}

}  // namespace PromotSystem
