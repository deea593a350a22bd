#pragma once
// The garage: the police cars side by side on a rail, stepped through with the arrows; three stat
// bars for the shown car; a locked car is unlocked with coins (a yes/no dialog or the unlock
// panel, which also offers a video); next stores the shown car and goes on to the level select.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "menus/car_select_button.h"
#include "services/sdk_component.h"
#include "ui/legacy_tween_codes.h"

class UnlockAllItems_Cars;
class UnlockTypePanel;

class CarSelect : public SDKComponent {
    ENGINE_COMPONENT(CarSelect)
public:
    static constexpr const char* kRailTweenId = "ChangeCar";
    static constexpr const char* kAskUnlock = "Do you want to unlock \nthis police car?";
    static constexpr const char* kNotEnoughCoins = "Not enough coins! Do you \nwant to buy some?";

    engine::Handle<UnlockAllItems_Cars> unlockAllCars;
    engine::Handle<UnlockTypePanel> unlockTypes;
    engine::Handle<engine::Transform> cars;
    engine::Vector3 carOffset{1, 1, 1};
    int nowIndex = 0;
    std::vector<engine::Handle<CarSelectButton>> carLists;
    engine::Vector2 infoDimensionsVector{0, 0};
    float dimensionsUnit = 20;
    float dimensionsSpeed = 200;
    int canSelectAbleCount = 20;
    engine::Handle<engine::GameObject> rightButton, leftButton, nextButton;
    std::vector<engine::Handle<engine::Transform>> carinfobar;
    bool controlLiftLoop = true;
    bool stopLiftSoundWithEndTween = true;
    float changeCarDuration = 1;
    engine::Handle<engine::AudioSource> liftSound;
    engine::Handle<engine::Transform> coinUnlockButton;
    engine::Vector3 shakeInitScale{0.8f, 0.8f, 0.8f};
    engine::Vector3 shakeScaleValue{0.8f, 0.8f, 0.8f};
    float shakeDuration = 0.5f;
    LegacyEaseType easeType = LegacyEaseType::Linear;

    void OnLeft() { Step(-1); }
    void OnRight() { Step(1); }
    // Nothing while the shown car is locked.
    void OnNext();
    void OnBack();
    void OnShop();
    void UnlockCar();
    // The dialog's yes: pays and unlocks; nothing for an unlocked or unselectable car.
    void BuyCar();
    void UnlockVehicleSuccess();
    void ShakeUnlockButton();
    void Fresh();
    void FreshUnlockAllItem();
    float GetUnitDimension(float sourceValue) const;
    static void DODimensionsSpeedBased(engine::Transform* infoBar, float speed, engine::Vector2 endValue);

    CarSelectButton* ShownCar() const;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Step(int offset);
};
