#pragma once
// The garage in its first form: the stored car is the one shown; next goes on to the level select.

#include "engine/core/core.h"

class CarSelect : public engine::Component {
    ENGINE_COMPONENT(CarSelect)
public:
    // Stores the shown car as the current car and goes to the level select.
    void OnNext();
    void OnBack();
    void OnShop();
};
