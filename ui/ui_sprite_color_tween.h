#pragma once
// A panel sprite of the 2D sprite toolkit that fades between its show and hide colours; a fade
// that ends fully transparent switches the sprite's renderer off.

#include "engine/sprites/sprite_2d.h"
#include "ui/ui_tween.h"

class UISpriteColorTween : public UITween {
    ENGINE_COMPONENT(UISpriteColorTween)
public:
    engine::Color showColor = engine::Color::White();
    engine::Color hideColor = engine::Color::White();
    bool hideColorFromNow = false;
    engine::Handle<engine::Sprite2D> sprite;

    void Show() override;
    void Hide() override;
    // Switch the renderer on and set the colour; never off, even at alpha 0.
    void SetShow() override;
    void SetHide() override;
    void TweenOver() override;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool HasSprite();
    void Fade(engine::Color end, float seconds, bool show);
    void Place(engine::Color color);
};
