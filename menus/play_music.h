#pragma once
// Starts the music "music" when its scene starts, unless it already plays (or music is off).

#include "engine/core/core.h"

class PlayMusic : public engine::Component {
    ENGINE_COMPONENT(PlayMusic)
public:
    void Start() override;
};
