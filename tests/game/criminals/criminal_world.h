#pragma once
// Criminal cars built in code for the criminal tests: a floating body (no gravity, no drag, no
// wheels) with a vehicle controller, the AI driver and the criminal car with its hit look, health
// bar, ring and low centre-of-mass marker. The object is activated only once every field is set,
// so Awake sees them. Header-only: the test program compiles only the *_test.cpp files.

#include <string>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/criminals/criminal_ai_driver.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/car_hp_ctrl.h"
#include "game/hud/change_color.h"

namespace criminal_testing {

inline constexpr int kCriminalLayer = 9;
inline const engine::Vector3 kDownCom{0, -0.8f, 0.2f};

// A body with a controller and the driver, inactive: the caller sets fields, then activates it.
inline engine::GameObject* MakeDriverBody(const std::string& name, engine::Vector3 position,
                                          engine::Quaternion rotation = engine::Quaternion::Identity()) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->SetLayer(kCriminalLayer);
    go->transform()->SetPositionAndRotation(position, rotation);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(0);
    go->AddComponent<engine::BoxCollider>();  // the rays start inside it and so miss it
    go->AddComponent<engine::VehicleController>();
    go->AddComponent<CriminalAIDriver>();
    return go;
}

inline CriminalCar* MakeCriminal(const std::string& name = "Criminal", engine::Vector3 position = {0, 0, 50},
                                 float hp = 100) {
    engine::GameObject* go = MakeDriverBody(name, position);
    auto* criminal = go->AddComponent<CriminalCar>();
    criminal->HP = hp;
    criminal->effect = go->AddComponent<ChangeColor>();
    criminal->hpbar = engine::GameObject::Create(name + "HpBar")->AddComponent<CarHpCtrl>();
    auto* low = engine::GameObject::Create("DOWNCOM");
    low->transform()->SetParent(go->transform(), false);
    low->transform()->SetLocalPosition(kDownCom);
    criminal->DOWNCOM = low->transform();
    criminal->circleEffect = engine::GameObject::Create(name + "Ring");
    go->SetActive(true);
    return criminal;
}

}  // namespace criminal_testing
