/*
 * Shows one of two objects depending on whether a "more games" promotion is loaded for the chosen
 * dialog type, and opens that dialog when the pointer is released. Start and Update both go
 * through FreshPromotState, so the objects follow the SDK manager's answer from frame to frame.
 */
#include "services/more_game_button.h"

#include "services/watch_ad_button_with_two_states.h"

ENGINE_REGISTER_COMPONENT(MoreGameButton, "MoreGameButton", engine::Component)

void MoreGameButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("currentPromotFlag", currentPromotFlag);
    v.Field("promotStateObject", promotStateObject);
    v.Field("unPromotStateObject", unPromotStateObject);
    v.Field("analyticsKeyWord", analyticsKeyWord);
    v.Field("showPublisherPage", showPublisherPage);
    v.Field("dialogType", dialogType);
}

void MoreGameButton::Start() { FreshPromotState(); }
void MoreGameButton::Update() { FreshPromotState(); }

void MoreGameButton::FreshPromotState() {
    // Asked again each frame because a promotion can finish loading after the button has appeared.
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    SetStateObject();
}

void MoreGameButton::SetStateObject() {
    // The two objects get opposite states; the calls are repeated each frame, even when the flag
    // has not changed.
    ToggleActive(promotStateObject.Get(), currentPromotFlag);
    ToggleActive(unPromotStateObject.Get(), !currentPromotFlag);
}

void MoreGameButton::OnPointerUp(engine::PointerEventData&) { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }

void MoreGameButton::OpenMoreGames(bool showPublisherPage, SDKManager::MoreGameDialogType dialogType,
                                   const std::string& analyticsKeyWord) {
    // Without an SDK manager the request is dropped silently.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord);
}

void MoreGameButton::ToggleActive(engine::GameObject* item, bool flag) { WatchAdButtonWithTwoStates::ToggleActive(item, flag); }
