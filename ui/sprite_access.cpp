/*
 * Forwards each call to the sprite or its renderer and accepts a null sprite throughout: reads
 * then give a default colour or false, and writes do nothing.
 */
#include "ui/sprite_access.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/sprites/sprite_2d.h"

namespace SpriteAccess {

engine::Sprite2D* Find(const engine::GameObject* go) { return go ? go->GetComponent<engine::Sprite2D>() : nullptr; }

// The conversion to the base class needs the full definition of Sprite2D, which callers that see
// only the header's forward declaration do not have.
const engine::Object* AsObject(const engine::Sprite2D* sprite) { return sprite; }

engine::Color ColorOf(const engine::Sprite2D* sprite) { return sprite ? sprite->color() : engine::Color(); }

void SetColor(engine::Sprite2D* sprite, engine::Color color) {
    if (sprite) sprite->SetColor(color);
}

bool RendererEnabled(const engine::Sprite2D* sprite) {
    engine::Renderer* renderer = sprite ? sprite->renderer() : nullptr;
    return renderer && renderer->enabled();
}

void SetRendererEnabled(engine::Sprite2D* sprite, bool enabled) {
    if (engine::Renderer* renderer = sprite ? sprite->renderer() : nullptr) renderer->SetEnabled(enabled);
}

}  // namespace SpriteAccess
