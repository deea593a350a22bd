#pragma once
// Tweens of the sprite toolkit's and the text mesh's properties, which the tween library does not
// know, and the mapping of the legacy ease and update codes onto the library's. Every function
// returns the tween so that settings chain on it.

#include <string>

#include "engine/core/vector.h"
#include "engine/tween/tween_handle.h"
#include "ui/legacy_tween_codes.h"

namespace engine {
class Sprite2D;
class TiledSprite;
class TextMesh;
}  // namespace engine

class TweenAdditionExtensity {
public:
    // Each tween has its component as target: it stops with it and Tweens::Kill(target) finds it.
    // A null target is reported and gives an empty handle.
    static engine::Tween DoText(engine::TextMesh* target, float duration, std::string endValue);
    static engine::Tween DoSpriteColor(engine::Sprite2D* target, float duration, engine::Color endValue);
    // The sprite's own scale, not its transform's.
    static engine::Tween DoSpriteScale(engine::Sprite2D* target, float duration, engine::Vector3 endValue);
    static engine::Tween DoTiledDimensions(engine::TiledSprite* target, float duration, engine::Vector2 endValue);

    // "Ease" is removed from the member's name and the rest read as the library's ease; codes
    // without a counterpart give linear.
    static engine::Tween SetLegacyEase(engine::Tween tweener, LegacyEaseType oldEase);
    static engine::Ease LegacyEase(LegacyEaseType oldEase);
    // Normal, Late and Fixed choose the pass and keep the tween's time-scale setting; any other
    // code makes the tween run on real time in its current pass.
    static engine::Tween SetLegacyUpdate(engine::Tween tweener, LegacyUpdateType updateType);
};
