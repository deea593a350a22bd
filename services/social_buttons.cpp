/*
 * Releasing the pointer over either button runs a static opener that fetches the facade and
 * forwards the request, or does nothing when Instance() gives null.
 */
#include "services/social_buttons.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(FaceBookButton, "FaceBookButton", engine::Component)
ENGINE_REGISTER_COMPONENT(TwitterButton, "TwitterButton", engine::Component)

void FaceBookButton::OpenFacebook() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenFacebook();
}

void TwitterButton::OpenTwitter() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenTwitter();
}
