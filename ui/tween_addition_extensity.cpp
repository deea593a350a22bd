/*
 * Builds tweens for text meshes and sprites, and translates an older set of ease and update types
 * into the engine's own. The Do functions check the target, then tween a property through a getter
 * and setter that hold a handle to it. For a null target they log an error and return an empty
 * tween. Eases are translated by name: LegacyEaseName gives the name and LegacyEase parses it.
 */
#include "ui/tween_addition_extensity.h"

#include <array>

#include "engine/core/log.h"
#include "engine/sprites/dimensioned_sprite.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tweens.h"

// The enum's number is the index into the table, so the names must stay in the enum's order: 4
// gives "EaseInQuad". Numbers outside 0..34 give an empty name.
std::string_view LegacyEaseName(LegacyEaseType ease) {
    static constexpr std::array<std::string_view, 35> kNames = {
        "Linear",          "EaseInSine",     "EaseOutSine",    "EaseInOutSine",    "EaseInQuad",
        "EaseOutQuad",     "EaseInOutQuad",  "EaseInCubic",    "EaseOutCubic",     "EaseInOutCubic",
        "EaseInQuart",     "EaseOutQuart",   "EaseInOutQuart", "EaseInQuint",      "EaseOutQuint",
        "EaseInOutQuint",  "EaseInExpo",     "EaseOutExpo",    "EaseInOutExpo",    "EaseInCirc",
        "EaseOutCirc",     "EaseInOutCirc",  "EaseInElastic",  "EaseOutElastic",   "EaseInOutElastic",
        "EaseInBack",      "EaseOutBack",    "EaseInOutBack",  "EaseInBounce",     "EaseOutBounce",
        "EaseInOutBounce", "AnimationCurve", "EaseInStrong",   "EaseOutStrong",    "EaseInOutStrong",
    };
    auto index = static_cast<std::int32_t>(ease);
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(index)];
}

namespace {
template <typename T>
bool Present(const T* target, const char* what) {
    if (target) return true;
    engine::Log::Error(std::string("TweenAdditionExtensity.") + what + ": the target is null; no tween made");
    return false;
}

// A tween of one property of 'target' (declared on its class 'Owner'), with 'target' as its target.
template <typename C, typename Owner, typename V>
engine::Tween PropertyTween(C* target, const char* what, V (Owner::*get)() const, void (Owner::*set)(V), V endValue,
                            float duration) {
    if (!Present(target, what)) return {};
    // The lambdas outlive this call, so they keep a handle and test it each time they run. With
    // the handle empty, the getter returns a default value and the setter does nothing.
    engine::Handle<C> handle(target);
    return engine::Tweens::To([handle, get] { return handle ? (handle.Get()->*get)() : V(); },
                              [handle, set](V value) {
                                  if (handle) (handle.Get()->*set)(value);
                              },
                              endValue, duration)
        .SetTarget(static_cast<const engine::Object*>(target));
}
}  // namespace

// Written out instead of using PropertyTween because strings go through ToText, whose setter takes
// its value by const reference.
engine::Tween TweenAdditionExtensity::DoText(engine::TextMesh* target, float duration, std::string endValue) {
    if (!Present(target, "DoText")) return {};
    engine::Handle<engine::TextMesh> text(target);
    return engine::Tweens::ToText([text] { return text ? text->text() : std::string(); },
                                  [text](const std::string& value) {
                                      if (text) text->SetText(value);
                                  },
                                  std::move(endValue), duration)
        .SetTarget(static_cast<const engine::Object*>(target));
}

engine::Tween TweenAdditionExtensity::DoSpriteColor(engine::Sprite2D* target, float duration, engine::Color endValue) {
    return PropertyTween(target, "DoSpriteColor", &engine::Sprite2D::color, &engine::Sprite2D::SetColor, endValue, duration);
}

engine::Tween TweenAdditionExtensity::DoSpriteScale(engine::Sprite2D* target, float duration, engine::Vector3 endValue) {
    return PropertyTween(target, "DoSpriteScale", &engine::Sprite2D::scale, &engine::Sprite2D::SetScale, endValue, duration);
}

engine::Tween TweenAdditionExtensity::DoTiledDimensions(engine::TiledSprite* target, float duration,
                                                        engine::Vector2 endValue) {
    return PropertyTween(target, "DoTiledDimensions", &engine::TiledSprite::dimensions,
                         &engine::TiledSprite::SetDimensions, endValue, duration);
}

engine::Ease TweenAdditionExtensity::LegacyEase(LegacyEaseType oldEase) {
    std::string name(LegacyEaseName(oldEase));
    // Removes every "Ease" from the name, so "EaseInOutQuad" is parsed as "InOutQuad".
    // "AnimationCurve" has none and is parsed as it stands. A name that Parse does not know,
    // becomes Linear.
    for (auto at = name.find("Ease"); at != std::string::npos; at = name.find("Ease")) name.erase(at, 4);
    return engine::Eases::Parse(name).value_or(engine::Ease::Linear);
}

engine::Tween TweenAdditionExtensity::SetLegacyEase(engine::Tween tweener, LegacyEaseType oldEase) {
    tweener.SetEase(LegacyEase(oldEase));
    return tweener;
}

// Changes when the tween is updated but keeps its present time-scale setting for the normal, late
// and fixed types. Other types take the one-argument SetUpdate(true) instead. An empty tween, such
// as the Do functions return for a null target, comes back untouched, because its core is read
// below.
engine::Tween TweenAdditionExtensity::SetLegacyUpdate(engine::Tween tweener, LegacyUpdateType updateType) {
    if (!tweener) return tweener;
    // Read first because the two-argument SetUpdate sets both the update type and this flag.
    bool realTime = tweener.core()->ignoreTimeScale;
    switch (updateType) {
        case LegacyUpdateType::Normal: tweener.SetUpdate(engine::UpdateType::Normal, realTime); break;
        case LegacyUpdateType::Late: tweener.SetUpdate(engine::UpdateType::Late, realTime); break;
        case LegacyUpdateType::Fixed: tweener.SetUpdate(engine::UpdateType::Fixed, realTime); break;
        default: tweener.SetUpdate(true); break;
    }
    return tweener;
}
