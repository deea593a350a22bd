/*
 * Keeps a button's look in step with PromotOfferWallList and passes its clicks on to it.
 * CheckButtonState reads two answers from the list into flags, and SetButtonState applies them to
 * the scene objects without asking again, so the look is as fresh as the last check.
 */
#include "promotion/views/promot_offer_wall_button.h"

#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotOfferWallButton, "PromotSystem.PromotOfferWallButton", engine::Component,
                          ENGINE_METHOD(PromotOfferWallButton, CheckButtonState),
                          ENGINE_METHOD(PromotOfferWallButton, ShowOfferWall),
                          ENGINE_METHOD(PromotOfferWallButton, TryClaimOfferWallReward))

namespace {

// Skips unset items and those already in the wanted state.
void SetActive(const engine::Handle<engine::GameObject>& item, bool active) {
    if (item && item->activeSelf() != active) item->SetActive(active);
}

}  // namespace

void PromotOfferWallButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("childRootItem", childRootItem);
    v.Field("rootLayoutElement", rootLayoutElement);
    v.Field("waitCliamRewardStateItems", waitCliamRewardStateItems);
    v.Field("notWaitClaimRewardStateItems", notWaitClaimRewardStateItems);
}

void PromotOfferWallButton::CheckButtonState() {
    offerWallFlag = PromotOfferWallList::CheckAllowOfferWallButton();
    waitCliamStateFlag = PromotOfferWallList::CheckNeedClaimReward(true);
    SetButtonState();
}

void PromotOfferWallButton::SetButtonState() {
    SetActive(childRootItem, offerWallFlag);
    // The two values should be opposites, so equality means a change is due: with the wall allowed
    // and ignoreLayout true, it becomes false and the button takes up layout room again.
    if (rootLayoutElement && rootLayoutElement->ignoreLayout() == offerWallFlag) rootLayoutElement->SetIgnoreLayout(!offerWallFlag);
    for (const auto& item : waitCliamRewardStateItems) SetActive(item, waitCliamStateFlag);
    for (const auto& item : notWaitClaimRewardStateItems) SetActive(item, !waitCliamStateFlag);
}

void PromotOfferWallButton::ShowOfferWall() { PromotOfferWallList::ShowOfferWall(); }

void PromotOfferWallButton::TryClaimOfferWallReward() { PromotOfferWallList::TryClaimOfferWallReward(); }

}  // namespace PromotSystem
