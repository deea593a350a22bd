#pragma once
// The controller of one chase level: starts it (interstitial, mission and police car from the
// resources, music, slow motion, siren, item buttons), applies the stored control scheme, feeds
// the player's input into the police car each frame, counts the level time, and runs the pause,
// loss, win and exit flows with their delays.

#include <functional>
#include <string>

#include "engine/core/core.h"
#include "promotion/net/interstitial_ad_position.h"

namespace engine {
class ParticleSystem;
}
namespace Lumisk::Widget {
class UITween;
}
class InGameUI;
class ItemButton;
class MissionCtrl;
class PoliceCar;
class SmoothFollow;
class TimeManagerCtrl;

class GameRunCtrl : public engine::Component {
    ENGINE_COMPONENT(GameRunCtrl)
public:
    static constexpr float kLossPanelDelay = 5;
    static constexpr float kLossDetailDelay = 0.6f;  // real seconds
    static constexpr float kWinPanelDelay = 3;
    static constexpr float kJoystickDeadZone = 0.1f;

    static GameRunCtrl* GetSingle() { return _single.Get(); }

    engine::Handle<SmoothFollow> mainCamera;
    engine::Handle<TimeManagerCtrl> timeManager;
    engine::Handle<PoliceCar> policeCar;
    engine::Handle<MissionCtrl> mission;
    engine::Handle<InGameUI> ui;
    engine::Handle<Lumisk::Widget::UITween> itemBuyPanel;
    engine::Handle<ItemButton> boostButton, oliButton, empButton;
    engine::Handle<Lumisk::Widget::UITween> itemButtonParentUITween;
    int contrlType = 0;
    float gametime = 0;
    int hircarTims = 0;
    bool iswin = false;
    float buttonTurnScaleValue = 1;
    float accelerationTurnScaleValue = 1;
    float accelerationTurnMoveSpeedValue = 5;
    bool hasWin = false;

    void FreshControlType();
    void FreshItemInfoCount();
    void CloseItemBuyPanel();
    void OpenItemBuyPanel();
    void OnBoost();
    void OnOil();
    void OnEmp();
    static void OnCheckItemUsed(ItemButton* itemButton, const std::function<void()>& itemUsedAction,
                                const std::function<void()>& buyItemAction);
    void OnLight(bool on);
    void Pause();
    void Continue();
    void PlayAgain();
    static void LoadCurrentLevel();
    void NextLevel();
    void MainMenu();
    void SelectLevel();
    void GameOver();
    void ShowGameOver();
    void GameWin();
    void ShowGameWin();
    void SkipMissionInfo();
    static void ToggleParticle(engine::ParticleSystem* particle, bool flag);

    void SetPoliceCarPosition(engine::Transform* pivot);
    void AddTestHp();
    void AddTestItems();
    void AddLevelId();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // False, with the reason logged and the way back to the menu offered (once), when the template
    // is missing or lacks the component.
    bool LoadMission();
    bool LoadPoliceCar();
    void OfferWayBack(const std::string& why);
    void ApplyHudForScheme(int scheme);
    void DriveWithJoystick();
    void DriveWithButtons();
    void DriveWithTilt(float dt);
    void CollapseHud();
    static void ShowInterstitial(PromotSystem::InterstitialAdPosition position);

    bool wayBackOffered_ = false;

    static inline engine::Handle<GameRunCtrl> _single;
};
