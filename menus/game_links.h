#pragma once
// The social and more-games buttons of the menus.

#include "engine/core/core.h"

class GameLinks : public engine::Component {
    ENGINE_COMPONENT(GameLinks)
public:
    void FaceBookButton();
    void TwitterButton();
    void MoreGameButton();
};
