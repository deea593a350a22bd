#pragma once
// The box of a BoxCollider on an object, read through its designer fields ("center", "size") so
// the 2D toolkit needs nothing else of physics.

#include "engine/core/bounds.h"

namespace engine {

class GameObject;

// False when the object has no enabled BoxCollider.
bool FindColliderBox(const GameObject& object, Bounds* localBox);

}  // namespace engine
