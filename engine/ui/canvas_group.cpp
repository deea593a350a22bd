/*
 * Combines the settings of the canvas groups on an object and its ancestors into one answer. The
 * three queries share ForEachGroup, which climbs from the object and leaves it to each callback
 * whether to go on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup", Component)

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Calls f on each enabled group from 'go' upwards; f returns false to stop.
template <typename F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (const GameObject* g = go; g; g = g->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!f(*group)) return;
            // Noted rather than acted on at once, so the other groups on this object still count
            // before the climb ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1;
    // A group at 0.5 inside one at 0.8 gives 0.4; with no groups the result stays 1.
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool allowed = true;
    // One refusal decides: stopping there keeps a parent's true from overwriting the false.
    ForEachGroup(go, [&](const CanvasGroup& g) {
        allowed = g.interactable_;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
    bool blocks = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts_;
        return blocks;
    });
    return blocks;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
    v.Field("alpha", alpha_);
    // Loaded values bypass SetAlpha, so the 0 to 1 range is enforced here too.
    alpha_ = Mathf::Clamp01(alpha_);
    v.Field("interactable", interactable_);
    v.Field("blocksRaycasts", blocksRaycasts_);
    v.Field("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
