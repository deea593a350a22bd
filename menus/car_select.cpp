/*
 * Runs the garage screen around one index, nowIndex, which picks the shown car from carLists.
 * Start finds the stored car and places the rail. The arrows go through Step, which moves the
 * index, calls Fresh to bring panels, buttons and stat bars in line, then slides the rail with the
 * lift sound. Buying runs from UnlockCar through a dialog that sends BuyCar back by name; BuyCar
 * and the unlock panel's callback both end in UnlockVehicleSuccess, which saves the unlock and
 * refreshes the screen.
 */
#include "menus/car_select.h"

#include <algorithm>
#include <cmath>

#include "app/change_scene.h"
#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sprites/dimensioned_sprite.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tweens.h"
#include "menus/dialog.h"
#include "menus/sound_setting.h"
#include "menus/unlock_all_items_cars.h"
#include "menus/unlock_type_panel.h"
#include "ui/tween_addition_extensity.h"
#include "ui/ui_tween_ctrl.h"

// Dialog sends "BuyCar" and "OnShop" as strings, so renaming either method means changing the
// strings passed to Dialog::AddInfo too.
ENGINE_REGISTER_COMPONENT(CarSelect, "CarSelect", SDKComponent, ENGINE_METHOD(CarSelect, OnNext),
                          ENGINE_METHOD(CarSelect, OnBack), ENGINE_METHOD(CarSelect, OnShop),
                          ENGINE_METHOD(CarSelect, OnLeft), ENGINE_METHOD(CarSelect, OnRight),
                          ENGINE_METHOD(CarSelect, UnlockCar), ENGINE_METHOD(CarSelect, BuyCar),
                          ENGINE_METHOD(CarSelect, ShakeUnlockButton))

void CarSelect::VisitFields(engine::FieldVisitor& v) {
    v.Field("unlockAllCars", unlockAllCars);
    v.Field("unlockTypes", unlockTypes);
    v.Field("cars", cars);
    v.Field("carOffset", carOffset);
    v.Field("nowIndex", nowIndex);
    v.Field("carLists", carLists);
    v.Field("infoDimensionsVector", infoDimensionsVector);
    v.Field("dimensionsUnit", dimensionsUnit);
    v.Field("dimensionsSpeed", dimensionsSpeed);
    v.Field("canSelectAbleCount", canSelectAbleCount);
    v.Field("rightButton", rightButton);
    v.Field("leftButton", leftButton);
    v.Field("nextButton", nextButton);
    v.Field("carinfobar", carinfobar);
    v.Field("controlLiftLoop", controlLiftLoop);
    v.Field("stopLiftSoundWithEndTween", stopLiftSoundWithEndTween);
    v.Field("changeCarDuration", changeCarDuration);
    v.Field("liftSound", liftSound);
    v.Field("coinUnlockButton", coinUnlockButton);
    v.Field("shakeInitScale", shakeInitScale);
    v.Field("shakeScaleValue", shakeScaleValue);
    v.Field("shakeDuration", shakeDuration);
    v.Field("easeType", easeType);
}

// Null for an empty list, an index out of range or an empty handle, so callers test the result
// before use.
CarSelectButton* CarSelect::ShownCar() const {
    if (nowIndex < 0 || nowIndex >= static_cast<int>(carLists.size())) return nullptr;
    return carLists[nowIndex].Get();
}

void CarSelect::Start() {
    if (engine::AudioSource* lift = liftSound.Get()) {
        SoundSetting::AdditionSoundAudio(lift, true);
        lift->loop = true;
    }
    if (!engine::AudioController::IsPlaying("music")) Main::Sington()->PlayMusic("music");
    const std::string& current = Main::Sington()->nowCar;
    for (int i = 0; i < static_cast<int>(carLists.size()); ++i) {
        CarSelectButton* car = carLists[i].Get();
        // Without a match nowIndex keeps the value it had and the rail isn't moved; with duplicate
        // names the last one wins.
        if (!car || car->carName != current) continue;
        nowIndex = i;
        car->islock = false;  // the stored car is always drivable; its key stays as it is
        // The rail moves opposite to the index: with carOffset (3, 0, 0), car 2 puts it at (-6, 0,
        // 0). Step slides to a target from the same formula.
        if (cars) cars->SetLocalPosition(carOffset * static_cast<float>(-nowIndex));
    }
    // Opens the first canSelectAbleCount cars in memory; no PlayerPrefs key is written here.
    if (Main::DebugVersion())
        for (int i = 0; i < std::min<int>(canSelectAbleCount, static_cast<int>(carLists.size())); ++i)
            if (carLists[i]) carLists[i]->islock = false;
    FreshUnlockAllItem();
    Fresh();
}

void CarSelect::Fresh() {
    CarSelectButton* car = ShownCar();
    if (!car) {
        engine::Log::Error(name() + ": no car at index " + std::to_string(nowIndex));
        return;
    }
    car->ResetRotation();
    UITweenCtrl* panels = UITweenCtrl::SingTon();
    auto scale = [](const engine::Handle<engine::GameObject>& obj, float s) {
        if (obj) obj->transform()->SetLocalScale(engine::Vector3::One() * s);
    };
    if (car->islock) {
        panels->Show("Lock");
        scale(nextButton, 0);
        // A price of zero or more offers the coin unlock; a negative price hides it.
        if (car->needMoney >= 0)
            panels->Show("LockCoin");
        else
            panels->Hide("LockCoin");
    } else {
        panels->Hide("Lock");
        scale(nextButton, 1);
    }
    scale(leftButton, nowIndex == 0 ? 0.0f : 1.0f);
    scale(rightButton, nowIndex == static_cast<int>(carLists.size()) - 1 ? 0.0f : 1.0f);
    if (unlockTypes) unlockTypes->SetUnlockData(*car, [this] { UnlockVehicleSuccess(); });
    const float stats[] = {car->speed, car->deFense, car->hp};
    // Bars are matched by position: speed, deFense, hp. Bars past the third are left alone.
    for (std::size_t i = 0; i < carinfobar.size() && i < 3; ++i)
        DODimensionsSpeedBased(carinfobar[i].Get(), dimensionsSpeed,
                               {GetUnitDimension(stats[i] * infoDimensionsVector.x), infoDimensionsVector.y});
}

float CarSelect::GetUnitDimension(float sourceValue) const {
    if (dimensionsUnit == 0) return sourceValue;
    // Rounds toward zero to a whole number of units: with a unit of 20, 130 holds 6 units and
    // gives 120. A unit of 0 has returned above, which avoids dividing by zero.
    return dimensionsUnit * std::trunc(sourceValue / dimensionsUnit);
}

void CarSelect::DODimensionsSpeedBased(engine::Transform* infoBar, float speed, engine::Vector2 endValue) {
    auto* bar = infoBar ? infoBar->GetComponent<engine::TiledSprite>() : nullptr;
    if (!bar) {
        engine::Log::Error("CarSelect: a stat bar has no tiled sprite");
        return;
    }
    // The old tween has to stop before the size is read, or it would go on writing to the bar
    // against the new one.
    engine::Tweens::Kill(bar);
    engine::Vector2 from = bar->dimensions();
    float distance = std::hypot(endValue.x - from.x, endValue.y - from.y);
    // The time follows from the distance, so bars move at the same rate: 100 units at speed 200
    // take 0.5 s. With no distance, or a speed of 0 or less, the size is set at once.
    float seconds = speed > 0 ? distance / speed : 0;
    if (seconds <= 0) {
        bar->SetDimensions(endValue);
        return;
    }
    TweenAdditionExtensity::DoTiledDimensions(bar, seconds, endValue).SetEase(engine::Ease::Linear);
}

void CarSelect::Step(int offset) {
    const int count = static_cast<int>(carLists.size());
    if (count == 0 || (offset < 0 && nowIndex <= 0) || (offset > 0 && nowIndex >= count - 1)) return;
    nowIndex = std::clamp(nowIndex + offset, 0, count - 1);
    Fresh();
    // Stops a slide still under way, so two quick presses don't leave two tweens moving the rail.
    engine::Tweens::Kill(kRailTweenId);
    engine::AudioSource* lift = liftSound.Get();
    if (lift) {
        if (controlLiftLoop) lift->loop = true;
        if (!lift->isPlaying()) lift->Play();
    }
    if (!cars) return;
    // The completion callback may run after the source or this component has gone, so it holds a
    // handle it can test and copies of the two flags, not this.
    engine::Handle<engine::AudioSource> sound(lift);
    bool loop = controlLiftLoop, stop = stopLiftSoundWithEndTween;
    engine::Tweens::LocalMove(cars.Get(), carOffset * static_cast<float>(-nowIndex), changeCarDuration)
        .SetId(kRailTweenId)
        .OnComplete([sound, loop, stop] {
            if (!sound) return;
            if (loop) sound->loop = false;
            if (stop && sound->isPlaying()) sound->Stop();
        });
}

void CarSelect::OnNext() {
    CarSelectButton* car = ShownCar();
    if (!car || car->islock) return;
    Main* main = Main::Sington();
    main->nowCar = car->carName;
    main->SetNowCar();
    ChangeScene::StartChange("LevelSelect", 1);
}

void CarSelect::OnBack() { ChangeScene::StartChange("Cover", 1); }

void CarSelect::OnShop() { ChangeScene::StartChange("Shop", 1); }

void CarSelect::UnlockCar() {
    CarSelectButton* car = ShownCar();
    if (!car || !car->islock) return;
    // nowIndex counts from 0, so a count of 20 allows cars 0 to 19.
    if (nowIndex >= canSelectAbleCount) {
        engine::Log::Info(car->gameObject()->name() + " unSelectable");
        return;
    }
    Dialog::AddInfo(gameObject(), kAskUnlock, "BuyCar", 0.3f, false, "");
}

void CarSelect::BuyCar() {
    CarSelectButton* car = ShownCar();
    // A late answer, after the car was unlocked another way, pays nothing.
    if (!car || !car->islock || nowIndex >= canSelectAbleCount) return;
    Main* main = Main::Sington();
    // The exact price is enough: 1000 coins buy a car for 1000 and leave 0.
    if (main->coins >= car->needMoney) {
        main->ChangeCoin(-car->needMoney);
        UnlockVehicleSuccess();
    } else {
        Dialog::AddInfo(gameObject(), kNotEnoughCoins, "OnShop", 0.25f, false, "");
    }
}

// Acts on the car shown at the time of the call. The lock is cleared before FreshState and Fresh,
// which both read it, and the key written is the one CarSelectButton::Awake looks up on a later
// load.
void CarSelect::UnlockVehicleSuccess() {
    CarSelectButton* car = ShownCar();
    if (!car) return;
    car->islock = false;
    engine::PlayerPrefs::SetInt(car->carName, 1);
    car->FreshState(false);
    Fresh();
    Main* main = Main::Sington();
    main->Play2DSound("Buy", 1, 1);
    main->Play2DSound("CarMoto", 1, 1, 0.2f);
    FreshUnlockAllItem();
}

void CarSelect::ShakeUnlockButton() {
    engine::Transform* button = coinUnlockButton.Get();
    if (!button) return;
    // Stopping the old shake and resetting the scale makes repeated calls start from
    // shakeInitScale; the two yoyo loops go to shakeScaleValue and back.
    engine::Tweens::Kill(button);
    button->SetLocalScale(shakeInitScale);
    auto shake = engine::Tweens::Scale(button, shakeScaleValue, shakeDuration).SetLoops(2, engine::LoopType::Yoyo);
    TweenAdditionExtensity::SetLegacyEase(shake, easeType);
}

void CarSelect::FreshUnlockAllItem() {
    if (unlockAllCars) unlockAllCars->SetGarage(this);
}
