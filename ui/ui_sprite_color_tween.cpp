/*
 * Changes the colour of the object's Sprite2D and manages its renderer's enabled state along with
 * it. Show and Hide go through Fade to the base class's Launch, whose completion callback reaches
 * TweenOver; there the final alpha decides whether the renderer stays on. SetShow and SetHide
 * write the colour directly through Place.
 */
#include "ui/ui_sprite_color_tween.h"

#include "engine/render/renderer.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(UISpriteColorTween, "UISpriteColorTween", UITween)

void UISpriteColorTween::Awake() {
    // Looked up first, because both the colour capture and SetHide work on this handle.
    sprite = GetComponent<engine::Sprite2D>();
    if (hideColorFromNow && sprite) hideColor = sprite->color();
    if (hideAtFirst) SetHide();
}

bool UISpriteColorTween::HasSprite() {
    if (sprite) return true;
    engine::Log::Error("UISpriteColorTween \"" + tweenName + "\" on \"" + gameObject()->name() +
                       "\": no Sprite2D on the object; its colour is left alone");
    return false;
}

void UISpriteColorTween::Fade(engine::Color end, float seconds, bool show) {
    // Nothing would complete, so the tween is not marked running.
    if (!HasSprite()) return;
    // An earlier fade to alpha 0 may have left the renderer off, and the new fade would then run
    // unseen.
    if (engine::Renderer* r = sprite->renderer()) r->SetEnabled(true);
    Launch(TweenAdditionExtensity::DoSpriteColor(sprite.Get(), seconds, end), show);
}

void UISpriteColorTween::Place(engine::Color color) {
    if (!HasSprite()) return;
    if (engine::Renderer* r = sprite->renderer()) r->SetEnabled(true);
    sprite->SetColor(color);
}

void UISpriteColorTween::Show() { Fade(showColor, tweenShowTime, true); }
void UISpriteColorTween::Hide() { Fade(hideColor, tweenHideTime, false); }
void UISpriteColorTween::SetShow() { Place(showColor); }
void UISpriteColorTween::SetHide() { Place(hideColor); }

void UISpriteColorTween::TweenOver() {
    isTweening = false;
    if (!sprite) return;
    // Only an alpha of exactly 0 switches the renderer off; 0.01 keeps it on.
    if (engine::Renderer* r = sprite->renderer()) r->SetEnabled(sprite->color().a != 0);
}

void UISpriteColorTween::VisitFields(engine::FieldVisitor& v) {
    UITween::VisitFields(v);
    v.Field("showColor", showColor);
    v.Field("hideColor", hideColor);
    v.Field("hideColorFromNow", hideColorFromNow);
}
