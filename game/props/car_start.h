#pragma once
// Starts the engine of the vehicle controller on its object when the scene starts.

#include "engine/core/core.h"

class CarStart : public engine::Component {
    ENGINE_COMPONENT(CarStart)
public:
    void Start() override;
};
