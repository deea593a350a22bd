#pragma once
// One police car on the garage's rail: its name (its unlock key and the template the level loads),
// price, unlock ways and stats, and its look: black and unlit while locked, white with its lights
// on and turning once unlocked.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/lens_flare.h"
#include "engine/render/renderer.h"
#include "menus/unlock_item_properties.h"

class CarSelectButton : public engine::Component, public IPropertyIsunlcok, public IPropertyUnlockType, public IPropertyMoney {
    ENGINE_COMPONENT(CarSelectButton)
public:
    static inline engine::Color lockStateColor{0, 0, 0, 1};
    static inline engine::Color unLockStateColor{1, 1, 1, 1};

    std::string carName = "car";
    UnlockTypeDataKeys _unlockType = UnlockTypeDataKeys::Coin;
    int needMoney = 1000;
    float speed = 0.1f;
    float deFense = 0.4f;
    float hp = 0.5f;
    engine::Handle<engine::GameObject> carModel;
    engine::Handle<engine::Renderer> carModelRender;
    std::vector<engine::Handle<engine::LensFlare>> carlights;
    bool islock = false;
    engine::Vector3 initRotation{0, 0, 0};
    float carRotationSpeed = 5;

    bool isunlcok() const override { return !islock; }
    // False only marks it locked in memory.
    void SetIsunlcok(bool value) override;
    UnlockTypeDataKeys unlockType() const override { return _unlockType; }
    int money() const override { return needMoney; }

    void UnLock();
    void FreshState(bool withoutTween);
    void FreshState() { FreshState(true); }
    void ResetRotation();

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
