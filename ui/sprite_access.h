#pragma once
// The 2D sprite toolkit's sprite as the UI tweens see it: found on an object, coloured, drawn or
// not. Kept apart so that UI code need not include the sprite toolkit's headers beside the UI
// system's.

#include "engine/core/vector.h"

namespace engine {
class GameObject;
class Object;
class Sprite2D;
}  // namespace engine

namespace SpriteAccess {

engine::Sprite2D* Find(const engine::GameObject* go);
const engine::Object* AsObject(const engine::Sprite2D* sprite);
engine::Color ColorOf(const engine::Sprite2D* sprite);
void SetColor(engine::Sprite2D* sprite, engine::Color color);
// The renderer the sprite draws through; nothing happens when it has none.
bool RendererEnabled(const engine::Sprite2D* sprite);
void SetRendererEnabled(engine::Sprite2D* sprite, bool enabled);

}  // namespace SpriteAccess
