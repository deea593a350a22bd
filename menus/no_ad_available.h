#pragma once
// A video button with no video to show: a click tells the player to check the connection.

#include "engine/core/core.h"

class NoADAvailable : public engine::Component {
    ENGINE_COMPONENT(NoADAvailable)
public:
    void OnClick();
};
