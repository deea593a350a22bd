#pragma once
// A small chase level built in code: the level controller with its HUD parts, the named panels
// ("Pause", "GameOver", "GameWin": scale tweens from nothing to full size; the game-over panel also
// slides in), the camera rig, a police car (a floating body with a vehicle controller, no wheels)
// and an empty mission.
// Everything is made before the first frame, so the controller starts with its fields in place.
// Header-only: the test program compiles only *_test.cpp files under this folder.

#include <string>

#include "engine/core/core.h"
#include "game/camera/smooth_follow.h"
#include "game/cars/police_car.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"
#include "game/level/mission_ctrl.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/hud/car_hp_ctrl.h"
#include "game/hud/car_ui_ctrl.h"
#include "game/hud/card.h"
#include "game/hud/change_color.h"
#include "game/hud/mini_map.h"
#include "game/results/lose_info.h"
#include "game/results/win_menu.h"
#include "ui/ui_position_tween.h"
#include "ui/ui_scale_tween.h"


namespace game_testing {

struct LevelScene {
    GameRunCtrl* level = nullptr;
    InGameUI* ui = nullptr;
    SmoothFollow* camera = nullptr;
    PoliceCar* police = nullptr;
    MissionCtrl* mission = nullptr;
    UIScaleTween* pausePanel = nullptr;
    UIScaleTween* gameOverPanel = nullptr;
    UIPositionTween* gameOverSlide = nullptr;
    UIScaleTween* gameWinPanel = nullptr;

    // withCar false leaves the controller to load the car template itself.
    static LevelScene Make(bool withCar = true, bool withMission = true);
};


inline void NameGameLayers() {
    engine::Layers::SetName(8, "Police");
    engine::Layers::SetName(9, "Criminal");
    engine::Layers::SetName(10, "NPC");
    engine::Layers::SetName(11, "EyeCamLayer");
}

// A panel hidden at first (scale zero) that a show scales to one in 0.5 s.
inline UIScaleTween* MakePanel(const std::string& tweenName) {
    auto* tween = engine::GameObject::Create(tweenName + "Panel")->AddComponent<UIScaleTween>();
    tween->tweenName = tweenName;
    tween->showScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    tween->SetHide();
    return tween;
}

inline PoliceCar* MakePoliceCar(engine::Vector3 position = {0, 0, 0}) {
    NameGameLayers();
    auto* go = engine::GameObject::Create("PoliceCar");
    go->SetLayer(8);
    go->transform()->SetPosition(position);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(0);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<engine::VehicleController>();
    auto* police = go->AddComponent<PoliceCar>();
    police->effect = go->AddComponent<ChangeColor>();
    police->hpbar = engine::GameObject::Create("HpBar")->AddComponent<CarHpCtrl>();
    police->light = engine::GameObject::Create("LightBar");
    return police;
}

inline LevelScene LevelScene::Make(bool withCar, bool withMission) {
    NameGameLayers();
    LevelScene s;
    auto* hud = engine::GameObject::Create("HUD");
    s.ui = hud->AddComponent<InGameUI>();
    s.ui->inUI = engine::GameObject::Create("InUI")->transform();
    s.ui->pause = engine::GameObject::Create("PauseGroup")->transform();
    s.ui->carDir = engine::GameObject::Create("Joystick")->AddComponent<CarUICtrl>();
    s.ui->card = engine::GameObject::Create("Card")->AddComponent<Card>();
    s.ui->loseinfo = engine::GameObject::Create("LoseInfo")->AddComponent<LoseInfo>();
    s.ui->winmenu = engine::GameObject::Create("WinMenu")->AddComponent<WinMenu>();
    s.ui->minimap = engine::GameObject::Create("MiniMap")->AddComponent<MiniMap>();
    s.ui->gasButton = engine::GameObject::Create("Gas");
    s.ui->breakButton = engine::GameObject::Create("Brake");
    s.ui->leftButton = engine::GameObject::Create("Left");
    s.ui->rightButton = engine::GameObject::Create("Right");

    s.pausePanel = MakePanel("Pause");
    s.gameOverPanel = MakePanel("GameOver");
    s.gameOverSlide = s.gameOverPanel->gameObject()->AddComponent<UIPositionTween>();
    s.gameOverSlide->tweenName = "GameOver";
    s.gameOverSlide->showPosition = {0, 0, 0};
    s.gameOverSlide->hidePosition = {0, -400, 0};
    s.gameOverSlide->SetHide();
    s.gameWinPanel = MakePanel("GameWin");

    auto* rig = engine::GameObject::Create("CameraCtrl");
    rig->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    rig->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    s.camera = rig->AddComponent<SmoothFollow>();
    auto* lens = engine::GameObject::Create("Camera");
    lens->transform()->SetParent(rig->transform(), false);
    lens->AddComponent<engine::Camera>()->fieldOfView = SmoothFollow::kNormalFieldOfView;
    s.camera->scamera = lens->transform();
    s.camera->smallFollow.radius = 40;
    s.camera->largeFollow.radius = 80;

    auto* controller = engine::GameObject::Create("GameRunCtrl");
    s.level = controller->AddComponent<GameRunCtrl>();
    s.level->ui = s.ui;
    s.level->mainCamera = s.camera;
    if (withCar) {
        s.police = MakePoliceCar();
        s.level->policeCar = s.police;
    }
    if (withMission) {
        s.mission = engine::GameObject::Create("Level")->AddComponent<MissionCtrl>();
        s.level->mission = s.mission;
    }
    return s;
}

}  // namespace game_testing
