/*
 * Swaps materials on collected renderers between a night and a day list, and switches collected
 * point lights to suit. The searches fill the renderer and light lists from below root; the
 * switching methods use those lists as they stand, so objects added later need a new search.
 * Materials at the same index in the two lists are partners.
 */
#include "tools/replacement/material_replace.h"

#include <algorithm>

#include "engine/render/material_field.h"

using namespace engine;

void MaterialReplace::VisitFields(FieldVisitor& v) {
    VisitMaterialListField(v, "nightMaterialList", nightMaterialList);
    VisitMaterialListField(v, "dayMaterialList", dayMaterialList);
    v.MarkReadOnly();
    v.Field("mapRendererList", mapRendererList);
    v.MarkReadOnly();
    v.Field("mapPointLightList", mapPointLightList);
    v.Field("root", root);
    v.Field("parentKeyStr", parentKeyStr);
}

namespace {
// Depth first in child order; an object counts when its direct parent's name holds the key.
template <typename F>
void Walk(GameObject* go, const std::string& key, F&& take) {
    for (std::size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* child = go->ChildAt(i);
        // With key "Lamp", a child of "Lamp_01" is taken, but "Lamp_01" itself only if its own
        // parent matches. The walk goes on below objects that don't match, and root is never
        // taken.
        if (key.empty() || go->name().find(key) != std::string::npos) take(child);
        Walk(child, key, take);
    }
}
}  // namespace

void MaterialReplace::SearchChildrenTargetType() {
    GameObject* r = root.Get();
    // Without a root the earlier results are kept, as the list is cleared only after this test.
    if (!r) return;
    mapRendererList.clear();
    Walk(r, parentKeyStr, [this](GameObject* go) {
        if (auto* mr = go->GetComponent<MeshRenderer>()) mapRendererList.emplace_back(mr);
    });
}

void MaterialReplace::SearchChildrenPointLightTargetType() {
    GameObject* r = root.Get();
    if (!r) return;
    mapPointLightList.clear();
    Walk(r, parentKeyStr, [this](GameObject* go) {
        if (auto* l = go->GetComponent<Light>(); l && l->type() == Light::Type::Point) mapPointLightList.emplace_back(l);
    });
}

void MaterialReplace::ChangeTimeType(bool changeToDayTime) {
    const auto& from = changeToDayTime ? nightMaterialList : dayMaterialList;
    const auto& to = changeToDayTime ? dayMaterialList : nightMaterialList;
    int unpaired = 0;
    for (auto& h : mapRendererList) {
        MeshRenderer* r = h.Get();
        if (!r) continue;
        std::vector<std::shared_ptr<Material>> slots = r->sharedMaterials();
        for (auto& slot : slots) {
            if (!slot) continue;
            // Compares pointers, not names. With from {A, B} and to {X, Y}, a slot holding B is
            // found at index 1 and becomes Y; a material outside from is left alone.
            auto it = std::find(from.begin(), from.end(), slot);
            if (it == from.end()) continue;
            std::size_t index = static_cast<std::size_t>(it - from.begin());
            // Lists of unequal length: a material without a partner stays where it is.
            if (index >= to.size()) {
                ++unpaired;
                continue;
            }
            slot = to[index];
        }
        r->SetSharedMaterials(std::move(slots));
    }
    if (unpaired > 0)
        Log::Warning(name() + ": " + std::to_string(unpaired) + " material slot(s) have no partner in the " +
                     (changeToDayTime ? "day" : "night") + " list and stay as they are");
    // Point lights are on at night and off by day.
    TogglePointLights(!changeToDayTime);
}

void MaterialReplace::TogglePointLights(bool on) {
    // Switches the light's whole object, so whatever else sits on or below it goes too.
    for (auto& h : mapPointLightList)
        if (Light* l = h.Get()) l->gameObject()->SetActive(on);
}

ENGINE_REGISTER_COMPONENT(MaterialReplace, "MaterialReplace", engine::Component,
                          ENGINE_METHOD(MaterialReplace, SearchChildrenTargetType),
                          ENGINE_METHOD(MaterialReplace, SearchChildrenPointLightTargetType),
                          ENGINE_METHOD(MaterialReplace, ChangeToDay), ENGINE_METHOD(MaterialReplace, ChangeToNight),
                          ENGINE_METHOD(MaterialReplace, TogglePointLightOn),
                          ENGINE_METHOD(MaterialReplace, TogglePointLightOff))
