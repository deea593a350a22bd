#pragma once
// The level's HUD root: its parts, the pedal and steering buttons' two direction values that the
// level controller reads, the timer, the typed game-over detail text, the black mask of the level
// start, and ShowSceneUI, which pins a HUD element over a point of the 3D scene.

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"
#include "engine/sprites/ui_toggle_button.h"

class CarUICtrl;
class Card;
class LoseInfo;
class MiniMap;
class WinMenu;
namespace engine {
class Camera;
}
namespace Lumisk::Widget {
class UITween;
}

class InGameUI : public engine::Component {
    ENGINE_COMPONENT(InGameUI)
public:
    // How far in front of the HUD camera (along the world z) pinned elements stand.
    static constexpr float kSceneUIDepth = 100;

    engine::Handle<CarUICtrl> carDir;
    engine::Handle<WinMenu> winmenu;
    engine::Handle<engine::Camera> uicamera;
    engine::Handle<Card> card;
    engine::Handle<engine::Transform> inUI;
    engine::Handle<engine::Transform> pause;
    engine::Handle<LoseInfo> loseinfo;
    engine::Handle<engine::TextMesh> overDetailInfo;
    float overDetailInfoDuration = 0;
    float overDetailInfoDelay = 0;
    engine::Handle<MiniMap> minimap;
    engine::Handle<engine::GameObject> gasButton, breakButton, leftButton, rightButton;
    int motodir = 0;   // 1 gas, -1 brake, 0 none
    int steerdir = 0;  // -1 left, 1 right, 0 none
    engine::Handle<engine::TextMesh> timeTxt;
    engine::Handle<engine::UIToggleButton> lightButton;
    engine::Handle<engine::AudioSource> keyboardSound;
    engine::Handle<Lumisk::Widget::UITween> blackMask;
    bool overDetailShown = false;  // ShowOverScreenDetailInfo was asked for

    void SetTime(int stime);
    // Places targetui on the HUD over target's position + offset as the main camera sees it, at
    // kSceneUIDepth in front of the HUD camera, unturned. A point behind the main camera would
    // project mirrored onto the screen, so the element is parked behind the HUD camera instead,
    // out of its view, until the point is in front again.
    void ShowSceneUI(engine::Transform* target, engine::Transform* targetui, engine::Vector3 offset);
    void ShowOverScreenDetailInfo();
    // Called by name by the traffic manager at level start.
    void InitBlackMask();
    void PlayKeyBoardSound();
    void StopKeyBoardSound();
    void DownGas() { motodir = 1; }
    void UpGas() { motodir = 0; }
    void DownBreak() { motodir = -1; }
    void UpBreak() { motodir = 0; }
    void DownLeft() { steerdir = -1; }
    void UpLeft() { steerdir = 0; }
    void DownRight() { steerdir = 1; }
    void UpRight() { steerdir = 0; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool reportedNoCamera_ = false;
};
