/*
 * Starts one endless colour tween in Start and leaves the animation to the tween library; there is
 * no per-frame code here.
 */
#include "game/props/police_flare.h"

#include "engine/tween/tween.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(PoliceFlare, "PoliceFlare", engine::Component)

void PoliceFlare::Start() {
    engine::LensFlare* flare = light.Get();
    if (!flare) {
        engine::Log::Error("PoliceFlare on \"" + name() + "\": no lens flare to pulse");
        return;
    }
    // The callbacks capture a handle, not the raw pointer, so once the flare is gone the getter
    // returns white and the setter does nothing.
    engine::Handle<engine::LensFlare> target(flare);
    auto tween = engine::Tweens::To([target] { return target ? target->color() : engine::Color::White(); },
                                    [target](engine::Color c) {
                                        if (target) target->SetColor(c);
                                    },
                                    engine::Color(0, 0, 1, 1), kPulseSeconds);
    // Endless back-and-forth loops: half a second to blue and half a second back, a full pulse
    // each second. The link ties the tween to this component.
    tween.SetTarget(flare).SetLink(this).SetLoops(-1, engine::LoopType::Yoyo);
    TweenAdditionExtensity::SetLegacyEase(tween, LegacyEaseType::EaseInOutSine);
}

void PoliceFlare::VisitFields(engine::FieldVisitor& v) { v.Field("light", light); }
