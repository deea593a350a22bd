/*
 * Takes an object through a short life of two colour tweens with a wait between them. Start makes
 * the material transparent, then grows the object and fades it in while the timer for FadeOut
 * runs. FadeOut replaces the colour tween and destroys the object when the new one ends, or after
 * the same time if there is no material to tween.
 */
#include "game/items/oil.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

ENGINE_REGISTER_COMPONENT(OIL, "OIL", engine::Component, ENGINE_METHOD(OIL, FadeOut))

namespace {
constexpr engine::Color kShown = engine::Color::White();
constexpr engine::Color kHidden{1, 1, 1, 0};
}  // namespace

void OIL::Start() {
    renderer_ = GetComponent<engine::Renderer>();
    if (!renderer_) renderer_ = gameObject()->GetComponentInChildren<engine::Renderer>();
    if (!renderer_ || !renderer_->material())
        engine::Log::Warning("OIL '" + name() + "': no renderer with a material; the slick is not faded");
    else
        renderer_->material()->SetColor(kHidden);
    engine::Tweens::Scale(transform(), {kFullScale, kFullScale, kFullScale}, kShowSeconds)
        .SetEase(engine::Ease::OutExpo);
    colorTween_ = TweenColor(kShown, kShowSeconds).SetEase(engine::Ease::OutExpo);
    // Counted from Start, not from the end of the show: with overTime 5 the fade begins at 5 s and
    // the object goes at about 5.5 s.
    Invoke("FadeOut", overTime);
}

void OIL::FadeOut() {
    colorTween_.Kill();  // a lifetime shorter than the show cuts the show short
    colorTween_ = TweenColor(kHidden, kFadeSeconds);
    if (!colorTween_) {
        engine::Destroy(gameObject(), kFadeSeconds);
        return;
    }
    // The completion holds a handle, so it does nothing if the object has been destroyed by other
    // means.
    engine::Handle<engine::GameObject> self(gameObject());
    colorTween_.SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) engine::Destroy(self.Get());
    });
}

engine::Tween OIL::TweenColor(engine::Color endValue, float seconds) {
    if (!renderer_ || !renderer_->material()) return {};
    // The closures test renderer and material at each step, since either may go while the tween
    // runs.
    engine::Handle<engine::Renderer> renderer = renderer_;
    return engine::Tweens::To(
               [renderer] {
                   return renderer && renderer->material() ? renderer->material()->color() : kHidden;
               },
               [renderer](engine::Color c) {
                   if (renderer && renderer->material()) renderer->material()->SetColor(c);
               },
               endValue, seconds)
        .SetTarget(static_cast<const engine::Object*>(this));
}

void OIL::VisitFields(engine::FieldVisitor& v) { v.Field("overTime", overTime); }
