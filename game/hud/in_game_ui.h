#pragma once
// The level's HUD root. Only what the level controller, the mission, the police car and the traffic
// manager use exists so far: its parts, the two button direction values, the timer, the game-over
// detail text and the black mask of the level start.

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"
#include "engine/sprites/ui_toggle_button.h"

class CarUICtrl;
class Card;
class LoseInfo;
class MiniMap;
class WinMenu;
namespace Lumisk::Widget {
class UITween;
}

class InGameUI : public engine::Component {
    ENGINE_COMPONENT(InGameUI)
public:
    engine::Handle<CarUICtrl> carDir;
    engine::Handle<WinMenu> winmenu;
    engine::Handle<Card> card;
    engine::Handle<engine::Transform> inUI;
    engine::Handle<engine::Transform> pause;
    engine::Handle<LoseInfo> loseinfo;
    engine::Handle<engine::TextMesh> overDetailInfo;
    engine::Handle<MiniMap> minimap;
    engine::Handle<engine::GameObject> gasButton, breakButton, leftButton, rightButton;
    int motodir = 0;   // 1 gas, -1 brake, 0 none
    int steerdir = 0;  // -1 left, 1 right, 0 none
    engine::Handle<engine::TextMesh> timeTxt;
    engine::Handle<engine::UIToggleButton> lightButton;
    engine::Handle<Lumisk::Widget::UITween> blackMask;
    bool overDetailShown = false;  // ShowOverScreenDetailInfo was asked for

    void SetTime(int stime);
    void ShowOverScreenDetailInfo();
    // Called by name by the traffic manager at level start.
    void InitBlackMask();
    void DownGas() { motodir = 1; }
    void UpGas() { motodir = 0; }
    void DownBreak() { motodir = -1; }
    void UpBreak() { motodir = 0; }
    void DownLeft() { steerdir = -1; }
    void UpLeft() { steerdir = 0; }
    void DownRight() { steerdir = 1; }
    void UpRight() { steerdir = 0; }

    void VisitFields(engine::FieldVisitor& v) override;
};
