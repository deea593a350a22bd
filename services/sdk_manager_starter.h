#pragma once
// Makes the ad facade when its scene starts. The start-up splash does this; until it exists the
// title carries one.

#include "engine/core/core.h"

class SDKManagerStarter : public engine::Component {
    ENGINE_COMPONENT(SDKManagerStarter)
public:
    void Awake() override;
};
