/*
 * Awake calls SDKManager::Instance() for its effect alone and drops the returned pointer.
 */
#include "services/sdk_manager_starter.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(SDKManagerStarter, "SDKManagerStarter", engine::Component)

void SDKManagerStarter::Awake() { SDKManager::Instance(); }
