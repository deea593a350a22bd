/*
 * Drives a typing effect from one progress number. Start either ends the component at once or
 * calls Begin, which resets the state and starts the cursor blink and the sound. Update then
 * raises processPercent and lets PlaceMasks turn it into mask positions. Whoever sets
 * completeFlag, the end goes through End, which stops the effects and destroys the object.
 */
#include "menus/help_description.h"

#include <algorithm>

#include "engine/runtime/engine_loop.h"
#include "engine/tween/tweens.h"
#include "menus/sound_setting.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(HelpDescription, "HelpDescription", engine::Component,
                          ENGINE_METHOD(HelpDescription, Skip), ENGINE_METHOD(HelpDescription, OperationComplete))

namespace {
[[maybe_unused]] const int kResetHook = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown,
    [](const engine::EngineLoop::HookContext&) { HelpDescription::showTime = 0; });
}

void HelpDescription::Start() {
    // showTime is static, so a reveal begun by an earlier instance counts too. No mask is placed
    // on this path; the object is destroyed without delay.
    if (onlyOneTimeInCover && showTime > 0) {
        completeFlag = true;
        delayDestroyTime = 0;
        End();
        return;
    }
    Begin();
}

void HelpDescription::Begin() {
    showTime += 1;
    transform()->SetLocalScale(engine::Vector3::One());
    completeFlag = false;
    processPercent = 0;
    if (cursorSprite) {
        // Set before the tween starts, so that the endless blink swings between initColor and
        // showColor.
        cursorSprite->SetColor(initColor);
        TweenAdditionExtensity::DoSpriteColor(cursorSprite.Get(), tweenShowTime, showColor)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (keyboardSoundEffect) {
        SoundSetting::AdditionSoundAudio(keyboardSoundEffect.Get(), false);
        keyboardSoundEffect->SetVolume(1);
        keyboardSoundEffect->loop = true;
        keyboardSoundEffect->Play();
    }
    PlaceMasks(0);
}

void HelpDescription::Update() {
    if (completeFlag) {
        End();
        return;
    }
    // A reveal time of 0 or less ends at once rather than dividing by it.
    processPercent += normalLoadingTime > 0 ? engine::Time::deltaTime() / normalLoadingTime : 1.0f;
    // The last frame still places the masks at exactly 1; End follows on the next Update. With
    // normalLoadingTime 2, a frame of 0.5 seconds adds 0.25.
    if (processPercent >= 1) {
        processPercent = 1;
        completeFlag = true;
    }
    PlaceMasks(processPercent);
}

void HelpDescription::End() {
    // Disabling first keeps Update from calling End again on each frame while a delayed destroy is
    // pending.
    SetEnabled(false);
    if (keyboardSoundEffect) keyboardSoundEffect->SetVolume(0);
    // The blink loops without end, so it has to be killed by hand.
    if (cursorSprite) engine::Tweens::Kill(cursorSprite.Get());
    if (cursor) engine::Tweens::Kill(cursor.Get());
    engine::Destroy(gameObject(), delayDestroyTime);
}

void HelpDescription::Skip() {
    completeFlag = true;
    delayDestroyTime = 0;
    End();
}

void HelpDescription::OperationComplete() { completeFlag = true; }

// The count both lists can serve, so that indexing stays in range. A mismatch is logged once per
// component, as PlaceMasks asks on every frame.
std::size_t HelpDescription::MaskCount() {
    std::size_t n = std::min(maskers.size(), maskerLocalPositionLimit.size());
    if (maskers.size() != maskerLocalPositionLimit.size() && !lengthsReported_) {
        lengthsReported_ = true;
        engine::Log::Error("HelpDescription on '" + name() + "': " + std::to_string(maskers.size()) + " masks but " +
                           std::to_string(maskerLocalPositionLimit.size()) + " limits; only the first " +
                           std::to_string(n) + " are moved");
    }
    return n;
}

// Spends one shared distance line by line, so longer lines take longer. With limits (0, 100) and
// (0, 50), progress 0.8 gives 120 of 150: the first mask goes to its end at 100, the second to 20
// with the cursor. Each end X must not be below its start X.
void HelpDescription::PlaceMasks(float progress) {
    const std::size_t n = MaskCount();
    float total = 0;
    for (std::size_t i = 0; i < n; ++i) total += maskerLocalPositionLimit[i].y - maskerLocalPositionLimit[i].x;
    float remaining = total * progress;
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform* mask = maskers[i].Get();
        const engine::Vector2 limit = maskerLocalPositionLimit[i];
        const float span = limit.y - limit.x;
        if (!mask) {
            // The missing mask's span was counted in total, so it is taken off here as well.
            remaining -= span;
            continue;
        }
        engine::Vector3 p = mask->localPosition();
        if (remaining <= span) {
            p.x = limit.x + remaining;
            mask->SetLocalPosition(p);
            if (cursor) cursor->SetLocalPosition(p);
            // Masks of later lines are not touched and keep the position they have in the scene.
            return;
        }
        p.x = limit.y;
        mask->SetLocalPosition(p);
        remaining -= span;
    }
}

void HelpDescription::VisitFields(engine::FieldVisitor& v) {
    v.Field("cursor", cursor);
    v.Field("cursorSprite", cursorSprite);
    v.Field("tweenShowTime", tweenShowTime);
    v.Field("initColor", initColor);
    v.Field("showColor", showColor);
    v.Field("keyboardSoundEffect", keyboardSoundEffect);
    v.Field("maskers", maskers);
    v.Field("maskerLocalPositionLimit", maskerLocalPositionLimit);
    v.Field("processPercent", processPercent);
    v.Field("normalLoadingTime", normalLoadingTime);
    v.Field("completeFlag", completeFlag);
    v.Field("delayDestroyTime", delayDestroyTime);
    v.Field("onlyOneTimeInCover", onlyOneTimeInCover);
}
