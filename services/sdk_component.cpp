/*
 * Registers SDKComponent under its name, with engine::Component as its base.
 */
#include "services/sdk_component.h"

ENGINE_REGISTER_COMPONENT(SDKComponent, "SDKComponent", engine::Component)
