#pragma once
// The level select in its first form: play starts the current level.

#include "engine/core/core.h"

class LevelSelectCtrl : public engine::Component {
    ENGINE_COMPONENT(LevelSelectCtrl)
public:
    // Stores the chosen level and loads it through the loading scene.
    void OnPlay();
    void OnBack();
    void OnShop();
};
