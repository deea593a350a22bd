/*
 * Makes tweens for properties of UI components by wrapping the component's accessors in a getter
 * and a setter and passing them to To(). Each function first rejects a null component, then sets
 * the component as the tween's target, so that it can be found and killed by that address.
 */
#include "engine/tween/ui_shortcuts.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {
namespace {

// Checked up front because the getter first runs when the tween starts, where a null pointer would
// fail far from the call that passed it.
bool Present(const void* component, const char* what, const char* kind) {
    if (component) return true;
    Log::Error(std::string("Tweens::") + what + ": no " + kind + " given; no tween made");
    return false;
}

}  // namespace

// The lambdas hold a plain pointer that does not keep the component alive. SetTarget() is
// therefore needed: it ends the tween once the component is destroyed.
Tween AnchorPos(RectTransform* r, Vector2 endValue, float seconds) {
    if (!Present(r, "AnchorPos", "rect transform")) return {};
    return To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, endValue, seconds)
        .SetTarget(r);
}

Tween AnchorPos3D(RectTransform* r, Vector3 endValue, float seconds) {
    if (!Present(r, "AnchorPos3D", "rect transform")) return {};
    return To([r] { return r->anchoredPosition3D(); }, [r](Vector3 v) { r->SetAnchoredPosition3D(v); }, endValue,
              seconds)
        .SetTarget(r);
}

Tween SizeDelta(RectTransform* r, Vector2 endValue, float seconds) {
    if (!Present(r, "SizeDelta", "rect transform")) return {};
    return To([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, endValue, seconds).SetTarget(r);
}

Tween ColorOf(Graphic* g, Color endValue, float seconds) {
    if (!Present(g, "ColorOf", "graphic")) return {};
    return To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, endValue, seconds).SetTarget(g);
}

Tween Fade(CanvasGroup* group, float endAlpha, float seconds) {
    if (!Present(group, "Fade", "canvas group")) return {};
    return To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha, seconds)
        .SetTarget(group);
}

Tween FillAmount(Image* image, float endValue, float seconds) {
    if (!Present(image, "FillAmount", "image")) return {};
    return To([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, endValue,
              seconds)
        .SetTarget(image);
}

}  // namespace engine::Tweens
