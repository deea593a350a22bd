/*
 * Forwards a pointer release to the facade's rate page; with no facade the press does nothing.
 */
#include "services/rateme_button.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(RatemeButton, "RatemeButton", engine::Component)

void RatemeButton::OnPointerUp(engine::PointerEventData&) { ShowGameRatePage(); }

void RatemeButton::ShowGameRatePage() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
}
