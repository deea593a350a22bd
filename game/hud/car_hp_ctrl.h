#pragma once
// A car's floating health bar: pinned over the car on the HUD for showTime after each change,
// its length the health fraction, green, yellow or red as it falls.

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"

class CarHpCtrl : public engine::Component {
    ENGINE_COMPONENT(CarHpCtrl)
public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 offset;  // world offset above the car
    engine::Handle<engine::Sprite2D> hpsprite;
    bool isShow = false;
    float showTime = 2;
    float shownHp = 1;  // the fraction last given, before clamping

    void SetHp(float hp);
    void EndShow();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The bar's colour for a shown length; false at 0, which keeps the colour it had.
    static bool ColorFor(float length, engine::Color* color);
};
