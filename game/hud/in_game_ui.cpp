/*
 * Places scene-bound elements on the HUD and runs the timer text, the typed detail text with its
 * looping sound, and the black mask. ShowSceneUI works in two steps, from world to screen through
 * the main camera and from screen to world through the HUD camera. The detail text and its sound
 * are started with the same delay, and the end of the typing tween stops the sound.
 */
#include "game/hud/in_game_ui.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/hud/car_ui_ctrl.h"
#include "game/hud/card.h"
#include "game/hud/mini_map.h"
#include "game/results/lose_info.h"
#include "game/results/win_menu.h"
#include "menus/sound_setting.h"
#include "ui/tween_addition_extensity.h"
#include "ui/widget_tween.h"

ENGINE_REGISTER_COMPONENT(InGameUI, "InGameUI", engine::Component,
                          ENGINE_METHOD(InGameUI, ShowOverScreenDetailInfo),
                          ENGINE_METHOD(InGameUI, InitBlackMask), ENGINE_METHOD(InGameUI, PlayKeyBoardSound),
                          ENGINE_METHOD(InGameUI, StopKeyBoardSound), ENGINE_METHOD(InGameUI, DownGas),
                          ENGINE_METHOD(InGameUI, UpGas), ENGINE_METHOD(InGameUI, DownBreak),
                          ENGINE_METHOD(InGameUI, UpBreak), ENGINE_METHOD(InGameUI, DownLeft),
                          ENGINE_METHOD(InGameUI, UpLeft), ENGINE_METHOD(InGameUI, DownRight),
                          ENGINE_METHOD(InGameUI, UpRight))

void InGameUI::SetTime(int stime) {
    if (timeTxt) timeTxt->SetText(std::to_string(stime) + "s");
}

void InGameUI::ShowSceneUI(engine::Transform* target, engine::Transform* targetui, engine::Vector3 offset) {
    if (!target || !targetui) return;
    engine::Camera* scene = engine::Camera::main();
    engine::Camera* hud = uicamera.Get();
    if (!scene || !hud) {
        // Callers may ask for a placement on every frame, so the missing camera is logged just
        // once per component.
        if (!reportedNoCamera_)
            engine::Log::Error("InGameUI on '" + name() + "': " + (scene ? "no uicamera" : "no main camera") +
                               "; scene elements stay where they are");
        reportedNoCamera_ = true;
        return;
    }
    const engine::Vector3 eye = hud->transform()->position();
    engine::Vector3 screen = scene->WorldToScreenPoint(target->position() + offset);
    // The z of a screen point is its distance in front of the camera, so zero or less means level
    // with the camera or behind it.
    if (screen.z <= 0) {
        // With the HUD camera at z -10, a parked element sits at -110 and a pinned one at 90.
        targetui->SetPositionAndRotation({eye.x, eye.y, eye.z - kSceneUIDepth}, engine::Quaternion::Identity());
        return;
    }
    engine::Vector3 onHud = hud->ScreenToWorldPoint({screen.x, screen.y, kSceneUIDepth});
    // The z is set from the camera's own position, not taken from the converted point, so pinned
    // elements share one plane.
    targetui->SetPositionAndRotation({onHud.x, onHud.y, eye.z + kSceneUIDepth}, engine::Quaternion::Identity());
}

void InGameUI::ShowOverScreenDetailInfo() {
    // Set before the label test, so the request is recorded even when there is no label to type
    // into.
    overDetailShown = true;
    if (!overDetailInfo) return;
    // The label itself holds the full text, so it must be read before the clearing below, or
    // nothing would be left to type.
    std::string endText = overDetailInfo->text();
    overDetailInfo->SetText("");
    // Uses the tween's own delay, so the sound starts with the first letters.
    Invoke("PlayKeyBoardSound", overDetailInfoDelay);
    using Ext = TweenAdditionExtensity;
    Ext::SetLegacyEase(Ext::DoText(overDetailInfo.Get(), overDetailInfoDuration, endText), LegacyEaseType::Linear)
        .SetDelay(overDetailInfoDelay)
        .OnComplete([self = engine::Handle<InGameUI>(this)] {
            // The sound loops and would carry on after the last letter without this call. The
            // handle is tested because the component may be gone by then.
            if (self) self->StopKeyBoardSound();
        })
        .SetLink(this);
}

void InGameUI::PlayKeyBoardSound() {
    if (!keyboardSound) return;
    SoundSetting::AdditionSoundAudio(keyboardSound.Get(), true);
    keyboardSound->loop = true;
    // Starts the source only when it is silent, so a repeated call does not restart the sound from
    // its beginning.
    if (!keyboardSound->isPlaying()) keyboardSound->Play();
}

void InGameUI::StopKeyBoardSound() {
    // Does nothing when the sound is absent or already stopped, so an extra call is harmless.
    if (keyboardSound && keyboardSound->isPlaying()) keyboardSound->Stop();
}

void InGameUI::InitBlackMask() {
    if (!blackMask) return;
    // The mask's object may be inactive at this point, so it is switched on before its tween is
    // shown.
    blackMask->gameObject()->SetActive(true);
    blackMask->Show();
}

void InGameUI::VisitFields(engine::FieldVisitor& v) {
    v.Field("carDir", carDir);
    v.Field("winmenu", winmenu);
    v.Field("uicamera", uicamera);
    v.Field("card", card);
    v.Field("inUI", inUI);
    v.Field("pause", pause);
    v.Field("loseinfo", loseinfo);
    v.Field("overDetailInfo", overDetailInfo);
    v.Field("overDetailInfoDuration", overDetailInfoDuration);
    v.Field("overDetailInfoDelay", overDetailInfoDelay);
    v.Field("minimap", minimap);
    v.Field("gasButton", gasButton);
    v.Field("breakButton", breakButton);
    v.Field("leftButton", leftButton);
    v.Field("rightButton", rightButton);
    v.Field("motodir", motodir);
    v.Field("steerdir", steerdir);
    v.Field("timeTxt", timeTxt);
    v.Field("lightButton", lightButton);
    v.Field("keyboardSound", keyboardSound);
    v.Field("blackMask", blackMask);
}
