/*
 * Walks depth first below a root and collects each spline whose direct parent has the key in its
 * name, case counting.
 */
#include "tools/roads/road_spline_selector.h"

using namespace engine;

void RoadSplineSelector::VisitFields(FieldVisitor& v) {
    v.Field("root", root);
    v.Field("parentKeyStr", parentKeyStr);
    v.MarkReadOnly();
    v.Field("childrenSpline", childrenSpline);
    v.Field("cloneSplineList", cloneSplineList);
    v.Field("interpolationType", interpolationType);
}

namespace {
// The starting transform is tested only as a parent, not for a spline of its own. An empty key is
// found in any name, so each spline reached is taken.
void Walk(Transform* t, const std::string& key, std::vector<Handle<Spline>>& out) {
    for (Transform* child : t->Children()) {
        if (Spline* s = child->GetComponent<Spline>()) {
            // A road's own children are its control points: not searched further.
            if (t->gameObject()->name().find(key) != std::string::npos) out.emplace_back(s);
        } else {
            Walk(child, key, out);
        }
    }
}
}  // namespace

void RoadSplineSelector::SearchChildrenSpline() {
    Transform* r = root.Get();
    if (!r) return;
    // Cleared only once the root resolves: a missing root leaves the earlier list standing.
    childrenSpline.clear();
    Walk(r, parentKeyStr, childrenSpline);
}

ENGINE_REGISTER_COMPONENT(RoadSplineSelector, "RoadSplineSelector", engine::Component,
                          ENGINE_METHOD(RoadSplineSelector, SearchChildrenSpline))
