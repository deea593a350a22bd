/*
 * Keeps one car's lock state in step with PlayerPrefs and draws it. Awake settles islock from the
 * stored key, Start then applies the look at once, and Update turns an unlocked model. UnLock
 * clears the lock, saves it and calls FreshState, where the material follows islock and the lights
 * either jump or fade.
 */
#include "menus/car_select_button.h"

#include "engine/prefs/player_prefs.h"
#include "engine/tween/tweens.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(CarSelectButton, "CarSelectButton", engine::Component)

namespace {
constexpr float kLitBrightness = 0.5f, kUnlockedBrightness = 0.3f, kLightUpSeconds = 0.5f;
}

void CarSelectButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("carName", carName);
    v.Field("_unlockType", _unlockType);
    v.Field("needMoney", needMoney);
    v.Field("speed", speed);
    v.Field("deFense", deFense);
    v.Field("hp", hp);
    v.Field("carModel", carModel);
    v.Field("carModelRender", carModelRender);
    v.Field("carlights", carlights);
    v.Field("islock", islock);
    v.Field("initRotation", initRotation);
    v.Field("carRotationSpeed", carRotationSpeed);
}

void CarSelectButton::Awake() {
    // A stored non-zero value overrides a locked default. Otherwise the key is written from
    // islock, so a car that starts unlocked stores 1 and a locked one 0.
    if (PlayerPrefs::GetInt(carName, 0) != 0)
        islock = false;
    else
        PlayerPrefs::SetInt(carName, islock ? 0 : 1);
    if (!carModelRender && carModel) carModelRender = carModel->GetComponent<engine::Renderer>();
}

void CarSelectButton::Start() { FreshState(true); }

void CarSelectButton::Update() {
    if (islock || !carModel) return;
    // Scaled by the frame time, so the turning rate doesn't depend on the frame rate.
    carModel->transform()->Rotate(engine::Vector3(0, 0, carRotationSpeed * engine::Time::deltaTime()));
}

void CarSelectButton::SetIsunlcok(bool value) {
    if (value)
        UnLock();
    else
        islock = true;
}

void CarSelectButton::UnLock() {
    islock = false;
    PlayerPrefs::SetInt(carName, 1);
    FreshState(false);
}

void CarSelectButton::FreshState(bool withoutTween) {
    if (carModelRender) {
        auto material = carModelRender->material();
        if (material) {
            material->SetColor("_Color", islock ? lockStateColor : unLockStateColor);
            material->SetFloat("_white", islock ? 0.5f : 0.0f);
        }
    }
    for (const auto& light : carlights) {
        engine::LensFlare* flare = light.Get();
        if (!flare) continue;
        if (withoutTween) {
            flare->SetBrightness(islock ? 0 : kLitBrightness);
            continue;
        }
        engine::Handle<engine::LensFlare> handle(flare);
        // This branch doesn't read islock: it fades to the unlocked brightness, so callers clear
        // the lock before passing false. Both functions test the handle, as the flare may go
        // before the fade ends.
        engine::Tweens::To([handle] { return handle ? handle->brightness() : 0.0f; },
                           [handle](float b) {
                               if (handle) handle->SetBrightness(b);
                           },
                           kUnlockedBrightness, kLightUpSeconds)
            .SetTarget(flare);
    }
}

void CarSelectButton::ResetRotation() {
    if (carModel) carModel->transform()->SetLocalEulerAngles(initRotation);
}
