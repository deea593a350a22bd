/*
 * Plays the card's entrance as overlapping tweens: widen, unfold and type. Show and Hide both
 * begin with StopTweens, so a running animation never competes with the new state. The tweens are
 * linked to this component.
 */
#include "game/hud/card.h"

#include "app/main_store.h"
#include "engine/tween/tween.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(Card, "Card", engine::Component, ENGINE_METHOD(Card, Hide))

namespace {
constexpr float kTypeDelay = 0.4f;
constexpr float kTypeSeconds = 2.0f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kUnfoldDelay = 0.1f;
}  // namespace

void Card::Show(const std::string& info, const std::string& photoname) {
    StopTweens();
    // The sound gets the same delay as the typing tween, so both begin together.
    Main::Sington()->Play2DSound("keyborad", 1, 1, kTypeDelay);
    if (txt) txt->SetText("N");
    if (photos) photos->SetSprite(photoname);
    for (auto& extra : extraPhotos)
        if (extra) extra->SetSprite(photoname);
    engine::Transform* t = transform();
    // Zero width with a sliver of height is the starting pose; the first scale tween widens it to
    // a line.
    t->SetLocalScale({0, 0.01f, 1});

    using Ext = TweenAdditionExtensity;
    if (txt)
        Ext::SetLegacyEase(Ext::DoText(txt.Get(), kTypeSeconds, info), LegacyEaseType::Linear)
            .SetDelay(kTypeDelay)
            .SetLink(this);
    Ext::SetLegacyEase(engine::Tweens::Scale(t, {1, 0.01f, 1}, kOpenSeconds), LegacyEaseType::EaseOutExpo)
        .SetLink(this);
    // Starts 0.1 s in and ends at 0.4 s, after the widening tween's 0.3 s, so full height is what
    // remains.
    Ext::SetLegacyEase(engine::Tweens::Scale(t, {1, 1, 1}, kOpenSeconds), LegacyEaseType::EaseOutExpo)
        .SetDelay(kUnfoldDelay)
        .SetLink(this);
}

void Card::Hide() {
    StopTweens();
    transform()->SetLocalScale({0, 0, 0});
}

void Card::StopTweens() {
    // Tween targets are known by their engine object's address.
    engine::Tweens::Kill(static_cast<const engine::Object*>(transform()));
    if (txt) engine::Tweens::Kill(static_cast<const engine::Object*>(txt.Get()));
}

void Card::VisitFields(engine::FieldVisitor& v) {
    v.Field("txt", txt);
    v.Field("photos", photos);
    v.Field("extraPhotos", extraPhotos);
}
