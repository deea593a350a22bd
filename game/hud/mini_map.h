#pragma once
// The radar-style mini map. Only the police car it centres on exists so far.

#include "engine/core/core.h"

class MiniMap : public engine::Component {
    ENGINE_COMPONENT(MiniMap)
public:
    engine::Handle<engine::Transform> policeCar;
};
