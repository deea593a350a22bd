#pragma once
// The base of the components that react to the ad layer: the facade refreshes them all after a
// change and calls back the one that asked for a rewarded video once it has paid out.

#include "engine/core/core.h"

class SDKComponent : public engine::Component {
    ENGINE_COMPONENT(SDKComponent)
public:
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    virtual void OnRewardAdCompleted() {}
};
