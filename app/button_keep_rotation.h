#pragma once
// Keeps its object upright in the world while a parent turns.

#include "engine/core/core.h"

class ButtonKeepRotation : public engine::Component {
    ENGINE_COMPONENT(ButtonKeepRotation)
public:
    void Update() override;
};
