#pragma once
// The on-screen joystick: while pressed, its knob follows the touch within 'range' of the centre
// (in the joystick's own units) and the deflection feeds the level controller; let go, the knob
// slides home and fades.

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/ui_item.h"

namespace engine {
class Camera;
}

class CarUICtrl : public engine::Component {
    ENGINE_COMPONENT(CarUICtrl)
public:
    bool isTouch = false;
    float range = 10;
    engine::Handle<engine::Sprite2D> touchPoint;  // the knob
    engine::Handle<engine::Sprite2D> touchDir;    // the direction arrow
    engine::Handle<engine::UIItem> touchzone;     // whose touch position is read
    float angle = 0;                              // degrees from up, counter-clockwise, 0..360
    engine::Handle<engine::Camera> uicamera;
    float input = 0;  // deflection 0..1
    float xinput = 0;
    float yinput = 0;
    engine::Vector3 touchPosition;  // the touch in the joystick's units
    engine::Vector2 touchSave;      // the touch on the screen
    float pointDistance = 0;
    engine::Vector3 pointLocalPosition{1, 1, 1};

    void OnDown() { isTouch = true; }
    void OnUp() { isTouch = false; }

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void FollowTouch(engine::Transform* knob, float dt);
    void ReturnHome(engine::Transform* knob, float dt);
    bool TouchInJoystick(engine::Vector3* local);
};
