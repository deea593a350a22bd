#pragma once
// The lose panel's way past a level: shown while the next level is still locked; a watched video
// unlocks it and starts it.

#include "engine/core/core.h"

class SkipLevelButton : public engine::Component {
    ENGINE_COMPONENT(SkipLevelButton)
public:
    static bool CanShowSkipLevelButton();
    // Bound to a video button's reward. Once per scene: a second reward while the level loads
    // would skip a second level.
    void SkipLevelSuccess();

    void Start() override;

private:
    bool skipping_ = false;
};
