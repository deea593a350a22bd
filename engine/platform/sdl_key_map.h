#pragma once
// The game's key for an SDL key; KeyCode::None for keys the game does not read.

#include <SDL2/SDL_keycode.h>

#include "engine/input/key_code.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
