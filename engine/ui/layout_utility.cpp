/*
 * Answers size queries by asking the enabled layout elements on one object and settling their
 * answers by priority. The three queries share one selection routine and differ in the value they
 * read; each gives 0 for a null rect or when no element answers.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::LayoutUtility {
namespace {
template <typename F>
float Pick(const RectTransform* rect, float fallback, F&& value) {
    // Negative answers are skipped before priority is compared, so a high-priority element without
    // an opinion doesn't hide a lower one. Answers of 50 and 80 at priority 0 give 80; adding 30
    // at priority 1 gives 30.
    if (!rect) return fallback;
    float best = fallback;
    int bestPriority = -1 << 30;
    for (const auto& c : rect->gameObject()->Components()) {
        if (!c->enabled() || c->IsDestroyRequested()) continue;
        auto* e = ComponentCast<ILayoutElement>(c.get());
        if (!e) continue;
        if (auto* ignorer = ComponentCast<ILayoutIgnorer>(c.get()); ignorer && ignorer->ignoreLayout()) continue;
        float v = value(*e);
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
}  // namespace

float GetMinSize(const RectTransform* rect, int axis) {
    return Pick(rect, 0, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred =
        Pick(rect, 0, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
    // Min and preferred may come from different components: min 120 with preferred 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
    return Pick(rect, 0, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

}  // namespace engine::LayoutUtility
