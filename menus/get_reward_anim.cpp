/*
 * Plays the reward text as two chained tweens on a throwaway copy, leaving the original untouched.
 * PlayAnim clones the text and starts the rise; when the rise completes it calls Fade, and when
 * that completes the copy is destroyed. Both tweens hold handles rather than pointers, since the
 * copy may be destroyed by something else in between.
 */
#include "menus/get_reward_anim.h"

#include "engine/scene/resources.h"
#include "engine/sprites/raster_text.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

ENGINE_REGISTER_COMPONENT(GetRewardAnim, "GetRewardAnim", engine::Component)

void GetRewardAnim::VisitFields(engine::FieldVisitor& v) {
    v.Field("targetText", targetText);
    v.Field("animTime", animTime);
    v.Field("moveOffset", moveOffset);
}

namespace {
// A canvas text fades through its group; a text mesh has no group and fades its own colour.
engine::Tween Fade(engine::GameObject* copy, float seconds) {
    auto* mesh = copy->GetComponent<engine::RasterText>();
    // The colour route is only for a copy with neither a canvas text nor a group; otherwise a
    // missing group is added and its alpha is faded.
    if (mesh && !copy->GetComponent<engine::Text>() && !copy->GetComponent<engine::CanvasGroup>()) {
        engine::Handle<engine::RasterText> text(mesh);
        return engine::Tweens::To([text] { return text ? text->color().a : 0.0f; },
                                  [text](float a) {
                                      if (!text) return;
                                      engine::Color c = text->color();
                                      c.a = a;
                                      text->SetColor(c);
                                  },
                                  0.0f, seconds)
            .SetTarget(copy);
    }
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    engine::Handle<engine::CanvasGroup> fading(group);
    return engine::Tweens::To([fading] { return fading ? fading->alpha() : 0.0f; },
                              [fading](float a) {
                                  if (fading) fading->SetAlpha(a);
                              },
                              0.0f, seconds)
        .SetTarget(copy);
}
}  // namespace

engine::GameObject* GetRewardAnim::PlayAnim() {
    engine::Transform* original = targetText.Get();
    if (!original) return nullptr;
    engine::GameObject* copy =
        engine::Instantiate(original->gameObject(), original->position(), original->rotation(), original->parent());
    if (!copy) return nullptr;
    // The copied text may be inactive in the scene, and its copy must show all the same.
    copy->SetActive(true);
    engine::Transform* t = copy->transform();
    t->SetLocalScale(engine::Vector3::One());
    engine::Vector3 up = t->localPosition();
    up.y += moveOffset;
    engine::Handle<engine::GameObject> handle(copy);
    // With animTime 2 the rise takes 0.8 * 2 = 1.6 seconds and the fade the remaining 0.4; the two
    // shares must add up to 1 for animTime to be the whole length.
    const float fadeSeconds = kFadeShare * animTime;
    engine::Tweens::LocalMove(t, up, kRiseShare * animTime).SetUpdate(true).OnComplete([handle, fadeSeconds] {
        if (!handle) return;
        Fade(handle.Get(), fadeSeconds).SetUpdate(true).OnComplete([handle] {
            if (handle) engine::Destroy(handle.Get());
        });
    });
    // The caller does not own the copy for long: it is destroyed after the fade, so keep it in a
    // handle.
    return copy;
}
