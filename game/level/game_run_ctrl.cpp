/*
 * Runs a level from loading to its end. Start fills in the mission and police car, restores the
 * light setting and wires the buttons; Update then counts the time and drives the car by one of
 * three control schemes, picked by contrlType. The item buttons share OnCheckItemUsed, which
 * spends an item or opens the buy panel. A win or loss folds the HUD at once and opens its panel
 * after a delay, and the ways out of the level set the time scale back to 1 before the scene
 * changes.
 */
#include "game/level/game_run_ctrl.h"

#include <climits>

#include "app/change_scene.h"
#include "app/main_store.h"
#include "app/time_manager.h"
#include "app/time_manager_ctrl.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/ui_item.h"
#include "engine/sprites/ui_toggle_button.h"
#include "engine/tween/tween.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/camera/smooth_follow.h"
#include "game/cars/police_car.h"
#include "game/hud/car_hp_ctrl.h"
#include "game/hud/car_ui_ctrl.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/mini_map.h"
#include "game/items/item_button.h"
#include "game/level/mission_ctrl.h"
#include "game/props/city_building_scene.h"
#include "game/results/lose_info.h"
#include "game/results/win_menu.h"
#include "menus/leave_game_loading.h"
#include "menus/shop_item_button.h"
#include "services/message_box.h"
#include "services/rateme_level_handler.h"
#include "services/sdk_manager.h"
#include "ui/ui_tween_ctrl.h"
#include "ui/widget_tween.h"

using engine::PlayerPrefs;
using engine::Vector3;

// Invoke refers to ShowGameOver and ShowGameWin by these names, so a rename has to reach the
// strings in GameOver and GameWin.
ENGINE_REGISTER_COMPONENT(GameRunCtrl, "GameRunCtrl", engine::Component,
                          ENGINE_METHOD(GameRunCtrl, FreshControlType), ENGINE_METHOD(GameRunCtrl, CloseItemBuyPanel),
                          ENGINE_METHOD(GameRunCtrl, OpenItemBuyPanel), ENGINE_METHOD(GameRunCtrl, OnBoost),
                          ENGINE_METHOD(GameRunCtrl, OnOil), ENGINE_METHOD(GameRunCtrl, OnEmp),
                          ENGINE_METHOD(GameRunCtrl, Pause), ENGINE_METHOD(GameRunCtrl, Continue),
                          ENGINE_METHOD(GameRunCtrl, PlayAgain), ENGINE_METHOD(GameRunCtrl, NextLevel),
                          ENGINE_METHOD(GameRunCtrl, MainMenu), ENGINE_METHOD(GameRunCtrl, SelectLevel),
                          ENGINE_METHOD(GameRunCtrl, GameOver), ENGINE_METHOD(GameRunCtrl, ShowGameOver),
                          ENGINE_METHOD(GameRunCtrl, GameWin), ENGINE_METHOD(GameRunCtrl, ShowGameWin),
                          ENGINE_METHOD(GameRunCtrl, SkipMissionInfo), ENGINE_METHOD(GameRunCtrl, AddTestHp),
                          ENGINE_METHOD(GameRunCtrl, AddTestItems), ENGINE_METHOD(GameRunCtrl, AddLevelId))

namespace {
// These are keys in the saved preferences: with a changed string, earlier choices would read as
// the defaults.
constexpr const char* kLightKey = "IsLightOn";
constexpr const char* kCtrlKey = "Ctrl";
// Scheme 0 is the joystick, 1 is tilt and 2 is the steering buttons, as in Update's switch.
constexpr int kDefaultScheme = 1;

void SetScale(const engine::Handle<engine::Transform>& t, Vector3 scale) {
    if (t) t->SetLocalScale(scale);
}

void SetObjectActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A copy of the template 'name' and its T, or null with 'why' naming what was missing.
template <typename T>
T* InstantiateTemplate(const std::string& name, const char* kind, const char* component, std::string& why) {
    auto found = engine::Resources::Load(name);
    if (!found) {
        why = std::string("no ") + kind + " template \"" + name + "\" in the resources";
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*found);
    T* instance = copy ? copy->GetComponent<T>() : nullptr;
    if (!instance) why = std::string("the ") + kind + " template \"" + name + "\" holds no " + component;
    return instance;
}
}  // namespace

void GameRunCtrl::Awake() {
    _single = this;
    CityBuildingScene::CheckCityBuilding();
}

void GameRunCtrl::OnDestroy() {
    // If another instance has taken over in its own Awake by now, its pointer must not be wiped.
    if (_single == this) _single = nullptr;
}

void GameRunCtrl::Start() {
    ShowInterstitial(InterstitialAdPosition::GamePlay);
    FreshItemInfoCount();
    // Both templates are tried, so that each missing one is named.
    const bool haveMission = mission || LoadMission();
    // A car already set on the component is kept and nothing is loaded. The two results have their
    // own locals because a single && over both loads would stop at the first failure.
    const bool haveCar = policeCar || LoadPoliceCar();
    const bool ready = haveMission && haveCar;
    Main::Sington()->PlayMusic("bgm");
    timeManager = TimeManagerCtrl::Init();
    // Has to follow the load, as there may be no car before it; MiniMap::Update does nothing until
    // policeCar is set.
    if (ui && ui->minimap && policeCar) ui->minimap->policeCar = policeCar->transform();

    bool lightOn = PlayerPrefs::GetInt(kLightKey, 1) == 1;
    // Done before the onToggle handler is added below, so restoring the switch does not run
    // OnLight and store the setting again.
    if (ui && ui->lightButton) ui->lightButton->SetIsOn(lightOn);
    if (policeCar) lightOn ? policeCar->PlaySound() : policeCar->StopSound();
    CloseItemBuyPanel();

    const std::pair<engine::Handle<ItemButton>*, void (GameRunCtrl::*)()> buttons[] = {
        {&boostButton, &GameRunCtrl::OnBoost}, {&oliButton, &GameRunCtrl::OnOil}, {&empButton, &GameRunCtrl::OnEmp}};
    for (auto [button, handler] : buttons) {
        if (!*button) continue;
        // The handler is captured by value, because the table it comes from is gone by the time of
        // a click.
        if (auto* item = (*button)->GetComponent<engine::UIItem>()) item->onClick.Add(this, [this, handler] { (this->*handler)(); });
    }
    if (ui && ui->lightButton)
        ui->lightButton->onToggle.Add(this, [this](engine::UIToggleButton* toggle) { OnLight(toggle->isOn()); });
    if (!ready) engine::Log::Warning("GameRunCtrl: the level cannot be played; see the error above");
}

// With nowLevel 3 the template asked for is "Level3". On failure OfferWayBack takes over, and the
// false result tells Start that the level is not ready.
bool GameRunCtrl::LoadMission() {
    std::string why;
    mission = InstantiateTemplate<MissionCtrl>("Level" + std::to_string(Main::Sington()->nowLevel), "level",
                                               "MissionCtrl", why);
    if (!mission) OfferWayBack(why);
    return bool(mission);
}

bool GameRunCtrl::LoadPoliceCar() {
    std::string why;
    policeCar = InstantiateTemplate<PoliceCar>(Main::Sington()->nowCar, "car", "PoliceCar", why);
    if (!policeCar) OfferWayBack(why);
    return bool(policeCar);
}

void GameRunCtrl::OfferWayBack(const std::string& why) {
    engine::Log::Error("GameRunCtrl: " + why + "; back to the garage");
    // Mission and car can both fail in one Start: the second failure is logged, but must not open
    // another dialog or start another scene change.
    if (wayBackOffered_) return;
    wayBackOffered_ = true;
    std::string menu = engine::SceneManager::SceneExists("CarSelect") ? "CarSelect" : "Cover";
    // The dialog may run this after the function has returned, so the scene name is captured by
    // value.
    auto back = [menu] {
        TimeManager::SetScale(1);
        ChangeScene::StartChange(menu, 1);
    };
    // Without a dialog the way back is taken at once.
    if (!MessageBox::ShowTip("This level cannot be loaded.", "OK", back)) back();
}

void GameRunCtrl::ShowInterstitial(InterstitialAdPosition position) {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(position, false);
}

// Update picks its drive method by the value read here, so a changed setting takes effect only
// once this runs. A missing car is logged, and the HUD is laid out all the same.
void GameRunCtrl::FreshControlType() {
    contrlType = PlayerPrefs::GetInt(kCtrlKey, kDefaultScheme);
    if (!policeCar)
        engine::Log::Error("policeCar is null");
    else if (!policeCar->car())
        engine::Log::Error("policeCar.car is null");
    else
        policeCar->SetUseAccelerometerForSteer(true);
    ApplyHudForScheme(contrlType);
}

void GameRunCtrl::ApplyHudForScheme(int scheme) {
    // An unknown scheme leaves the HUD as it was, matching Update, which then feeds no input.
    if (scheme < 0 || scheme > 2) return;
    bool joystick = scheme == 0;
    if (ui) {
        if (ui->carDir) ui->carDir->gameObject()->SetActive(joystick);
        SetObjectActive(ui->gasButton, !joystick);
        SetObjectActive(ui->breakButton, !joystick);
        SetObjectActive(ui->leftButton, scheme == 2);
        SetObjectActive(ui->rightButton, scheme == 2);
    }
    // The group's three states each stand for one layout: show for the joystick, target for tilt,
    // hide for the buttons.
    if (Lumisk::Widget::UITween* group = itemButtonParentUITween.Get()) {
        if (scheme == 0) group->SetShow();
        if (scheme == 1) group->SetTarget();
        if (scheme == 2) group->SetHide();
    }
}

void GameRunCtrl::FreshItemInfoCount() {
    for (auto* button : {&boostButton, &oliButton, &empButton})
        if (*button) (*button)->SetNumber();
}

void GameRunCtrl::CloseItemBuyPanel() {
    // Comes before the panel test, so that bought items reach the buttons, and end a cool-down
    // through SetNumber, even with no panel set.
    FreshItemInfoCount();
    if (!itemBuyPanel) return;
    itemBuyPanel->SetHide();
    // Tested again because SetHide may run code that destroys the panel.
    if (itemBuyPanel) itemBuyPanel->gameObject()->SetActive(false);
}

void GameRunCtrl::OpenItemBuyPanel() {
    if (!itemBuyPanel) return;
    itemBuyPanel->SetShow();
    if (!itemBuyPanel) return;  // its start event may have destroyed it
    itemBuyPanel->gameObject()->SetActive(true);
    itemBuyPanel->Show();
}

void GameRunCtrl::OnBoost() {
    OnCheckItemUsed(boostButton.Get(), [this] { if (policeCar) policeCar->Boost(); }, [this] { OpenItemBuyPanel(); });
}

void GameRunCtrl::OnOil() {
    OnCheckItemUsed(oliButton.Get(), [this] { if (policeCar) policeCar->PutOil(); }, [this] { OpenItemBuyPanel(); });
}

void GameRunCtrl::OnEmp() {
    OnCheckItemUsed(empButton.Get(), [this] { if (policeCar) policeCar->PutEMP(); }, [this] { OpenItemBuyPanel(); });
}

// A usable item is spent and its action run, a used-up one leads to the purchase, and a button
// that is merely cooling down ignores the click.
void GameRunCtrl::OnCheckItemUsed(ItemButton* itemButton, const std::function<void()>& itemUsedAction,
                                  const std::function<void()>& buyItemAction) {
    if (!itemButton) return;
    if (itemButton->isCanUse()) {
        // The item is taken before its action runs, and SetNumber comes last to show what is left.
        // After the last of a limited item the store holds 0, so SetNumber covers the whole
        // button.
        itemButton->UseItem();
        if (itemUsedAction) itemUsedAction();
        itemButton->SetNumber();
    } else if (!itemButton->HaveEnoughtItemCount()) {
        if (buyItemAction) buyItemAction();
    }
}

void GameRunCtrl::OnLight(bool on) {
    // Stored before the car test, so the choice is kept for the next level even when there is no
    // car.
    PlayerPrefs::SetInt(kLightKey, on ? 1 : 0);
    if (!policeCar) return;
    on ? policeCar->PlaySound() : policeCar->StopSound();
}

void GameRunCtrl::Pause() {
    ShowInterstitial(InterstitialAdPosition::GamePause);
    if (mainCamera) mainCamera->SetBlur();
    UITweenCtrl::SingTon()->Show("Pause");
    // The HUD is scaled to nothing instead of being switched off, so its objects stay active.
    if (ui) SetScale(ui->inUI, {0, 0, 0});
    TimeManager::SetScale(0);
}

// Undoes Pause step by step: blur, panel, HUD scale and time. A step added to one of them needs
// its counterpart in the other.
void GameRunCtrl::Continue() {
    if (mainCamera) mainCamera->SetNoBlur();
    UITweenCtrl::SingTon()->Hide("Pause");
    if (ui) SetScale(ui->inUI, {1, 1, 1});
    TimeManager::SetScale(1);
}

void GameRunCtrl::PlayAgain() {
    // Pause leaves the time scale at 0, and a level can be left from there, so it is reset before
    // the scene changes.
    TimeManager::SetScale(1);
    LoadCurrentLevel();
}

// nowLevel stays as it is, and LoadMission builds the level template's name from it.
void GameRunCtrl::LoadCurrentLevel() { ChangeScene::StartChange("Loading", 1); }

void GameRunCtrl::NextLevel() {
    Main* progress = Main::Sington();
    // With a TotalLevelCount of 20, level 19 moves on to 20 and goes to CarSelect, while level 20
    // has no successor and leads to Cover.
    if (progress->nowLevel < progress->TotalLevelCount) {
        progress->nowLevel += 1;
        MainMenu();
        return;
    }
    TimeManager::SetScale(1);
    leaveGameLoading::LeaveGame("Cover");
}

void GameRunCtrl::MainMenu() {
    TimeManager::SetScale(1);
    leaveGameLoading::LeaveGame("CarSelect");
}

void GameRunCtrl::SelectLevel() {
    TimeManager::SetScale(1);
    leaveGameLoading::LeaveGame("LevelSelect");
}

// Shared by both endings. Unlike Pause it folds ui->pause as well as the in-game controls.
void GameRunCtrl::CollapseHud() {
    if (!ui) return;
    SetScale(ui->inUI, {0, 0, 0});
    SetScale(ui->pause, {0, 0, 0});
}

// The loss comes in two stages: loseinfo appears at once, and ShowGameOver follows after
// kLossPanelDelay with the ad, the blur and the panel.
void GameRunCtrl::GameOver() {
    CollapseHud();
    if (ui && ui->loseinfo) ui->loseinfo->Show();
    Invoke("ShowGameOver", kLossPanelDelay);
}

void GameRunCtrl::ShowGameOver() {
    ShowInterstitial(InterstitialAdPosition::GameFail);
    if (mainCamera) mainCamera->SetBlur();
    // A y scale of 0 flattens the notice that GameOver put up, so it does not stand over the
    // panel.
    if (ui && ui->loseinfo) ui->loseinfo->transform()->SetLocalScale({1, 0, 1});
    UITweenCtrl::SingTon()->Show("GameOver");
    // The delayed call keeps a handle and tests it, because the HUD may be gone when the call
    // runs.
    engine::Handle<InGameUI> hud = ui;
    engine::Tweens::DelayedCall(
        kLossDetailDelay,
        [hud] {
            if (hud) hud->ShowOverScreenDetailInfo();
        },
        true)
        .SetLink(this);
}

void GameRunCtrl::GameWin() {
    // A second call returns here, so the sound and the panel are set off only once.
    if (hasWin) return;
    hasWin = true;
    if (policeCar) policeCar->damageFlag = false;
    CollapseHud();
    Main::Sington()->Play2DSound("Win", 1, 1, 0);
    Invoke("ShowGameWin", kWinPanelDelay);
}

void GameRunCtrl::ShowGameWin() {
    ShowInterstitial(InterstitialAdPosition::GameComplete);
    if (mainCamera) mainCamera->SetBlur();
    UITweenCtrl::SingTon()->Show("GameWin");
    if (ui && ui->winmenu) ui->winmenu->ShowInfo();
}

void GameRunCtrl::SkipMissionInfo() {
    if (mission) mission->Skip();
}

void GameRunCtrl::ToggleParticle(engine::ParticleSystem* particle, bool flag) {
    // Acts only on a change, so repeated calls with the same flag neither restart nor stop the
    // effect again.
    if (!particle || particle->isPlaying() == flag) return;
    flag ? particle->Play() : particle->Stop();
}

void GameRunCtrl::Update() {
    float dt = engine::Time::deltaTime();
    gametime += dt;
    // The cast drops the fraction: 59.9 s is passed on as 59.
    if (ui) ui->SetTime(static_cast<int>(gametime));
    // The clock runs on without a car. The drive methods below use policeCar unchecked and rely on
    // this test.
    if (!policeCar) return;
    switch (contrlType) {
        case 0: DriveWithJoystick(); break;
        case 1: DriveWithTilt(dt); break;
        case 2: DriveWithButtons(); break;
        default: break;  // an unknown scheme feeds no input
    }
}

void GameRunCtrl::DriveWithJoystick() {
    CarUICtrl* stick = ui ? ui->carDir.Get() : nullptr;
    if (stick && stick->isTouch) {
        policeCar->SetMotorInput(stick->yinput);
        // Within the dead zone the steer target is 0. Beyond it the whole deflection is passed on,
        // not just the part past the edge, so steering starts with a small step.
        policeCar->SetTargetSteer(std::fabs(stick->xinput) > kJoystickDeadZone ? stick->xinput : 0);
        return;
    }
    policeCar->SetMotorInput(0);
    policeCar->SetSteerInput(0);
}

void GameRunCtrl::DriveWithButtons() {
    if (!ui) return;
    policeCar->SetMotorInput(static_cast<float>(ui->motodir));
    // In the editor the keys write the same steerdir as the HUD uses, so both end in the one
    // steering line below. It changes only on the frame of a press or release and holds its value
    // between them.
    if (Main::PcEditor()) {
        using engine::KeyCode;
        if (engine::Input::GetKeyDown(KeyCode::LeftArrow) || engine::Input::GetKeyDown(KeyCode::A)) ui->steerdir = -1;
        if (engine::Input::GetKeyUp(KeyCode::LeftArrow) || engine::Input::GetKeyUp(KeyCode::A)) ui->steerdir = 0;
        if (engine::Input::GetKeyDown(KeyCode::RightArrow) || engine::Input::GetKeyDown(KeyCode::D)) ui->steerdir = 1;
        if (engine::Input::GetKeyUp(KeyCode::RightArrow) || engine::Input::GetKeyUp(KeyCode::D)) ui->steerdir = 0;
    }
    // buttonTurnScaleValue sets how far a press steers: with steerdir 1, a scale of 0.6 gives 0.6,
    // and 1.5 is cut to 1.
    policeCar->SetTargetSteer(engine::Mathf::Clamp(buttonTurnScaleValue * static_cast<float>(ui->steerdir), -1.0f, 1.0f));
}

void GameRunCtrl::DriveWithTilt(float dt) {
    if (ui) policeCar->SetMotorInput(static_cast<float>(ui->motodir));
    float tilt = engine::Input::acceleration().x;
    if (Main::PcEditor()) {
        // In the editor the axes replace both the HUD's motor input set above and the tilt
        // reading.
        policeCar->SetMotorInput(engine::Input::GetAxis("Vertical"));
        tilt = engine::Input::GetAxis("Horizontal");
    }
    // A tilt of 0.3 with a scale of 2 gives a goal of 0.6. At a move speed of 3 and a dt of 0.02
    // the target may change by 0.06 a frame, so it gets there from 0 in ten frames; the limit also
    // softens sensor jitter.
    float goal = engine::Mathf::Clamp(tilt * accelerationTurnScaleValue, -1.0f, 1.0f);
    policeCar->SetTargetSteer(
        engine::Mathf::MoveTowards(policeCar->targetSteer(), goal, accelerationTurnMoveSpeedValue * dt));
}

void GameRunCtrl::SetPoliceCarPosition(engine::Transform* pivot) {
    if (!pivot || !policeCar) return;
    if (engine::Rigidbody* body = policeCar->rigid()) {
        // Speed left over from before the move would carry the car away from its new place.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    engine::VehicleController* controller = policeCar->car();
    // The controller is off during the jump and for half a second after it, so it does not act on
    // the car while it settles.
    if (controller) controller->SetEnabled(false);
    engine::Transform* carTransform = policeCar->transform();
    // One unit above the pivot, so the car comes down onto the ground instead of starting inside
    // it.
    carTransform->SetPosition(pivot->position() + Vector3::Up());
    carTransform->SetEulerAngles(pivot->eulerAngles());
    // The car may be destroyed within the half second, so the call holds a handle. With no
    // controller the handle is empty and the call does nothing.
    engine::Handle<engine::VehicleController> again(controller);
    engine::Tweens::DelayedCall(
        0.5f,
        [again] {
            if (again) again->SetEnabled(true);
        },
        true)
        .SetLink(this);
}

void GameRunCtrl::AddTestHp() {
    if (!policeCar) return;
    policeCar->HP = policeCar->MaxHP;
    // Follows the refill, so the bar is given the new fraction.
    if (policeCar->hpbar) policeCar->hpbar->SetHp(policeCar->HpFraction());
}

void GameRunCtrl::AddTestItems() {
    for (auto* button : {&boostButton, &oliButton, &empButton}) {
        if (!*button) continue;
        const std::string& item = (*button)->itemname;
        // Fills the store to the item's maximum. If that is more than the button last showed,
        // SetNumber also ends a running cool-down.
        ShopItemButton::SetItemCount(item, ShopItemButton::GetItemMaxCount(item));
        (*button)->SetNumber();
    }
}

void GameRunCtrl::AddLevelId() {
    // Static, so the callback stays valid however long CompleteLevel keeps hold of it.
    static const std::function<void()> showButton = [] { MessageBox::ShowTip("Show Button", "OK", nullptr); };
    int levelId = engine::Random::Range(INT_MIN, INT_MAX);
    RatemeLevelHandler::GetInstance()->CompleteLevel(std::to_string(levelId), showButton);
}

// Lists references and tuning values; state that builds up in play, such as gametime, hasWin and
// contrlType, is left out.
void GameRunCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("mainCamera", mainCamera);
    v.Field("policeCar", policeCar);
    v.Field("mission", mission);
    v.Field("ui", ui);
    v.Field("itemBuyPanel", itemBuyPanel);
    v.Field("boostButton", boostButton);
    v.Field("oliButton", oliButton);
    v.Field("empButton", empButton);
    v.Field("itemButtonParentUITween", itemButtonParentUITween);
    v.Field("buttonTurnScaleValue", buttonTurnScaleValue);
    v.Field("accelerationTurnScaleValue", accelerationTurnScaleValue);
    v.Field("accelerationTurnMoveSpeedValue", accelerationTurnMoveSpeedValue);
}
