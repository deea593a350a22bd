/*
 * Keeps a list of templates in name order and finds one by exact name.
 */
#include "tools/replacement/scene_object_prefab_list.h"

#include <algorithm>

#include "engine/core/culture_compare.h"
#include "engine/scene/template_field.h"

using namespace engine;

void SceneObjectPrefabList::VisitFields(FieldVisitor& v) { VisitTemplateListField(v, "prefabs", prefabs); }

void SceneObjectPrefabList::SortPrefabList() {
    // Null entries go first because the comparison below reads the name of both its arguments.
    std::erase_if(prefabs, [](const auto& t) { return !t; });
    std::stable_sort(prefabs.begin(), prefabs.end(),
                     [](const auto& a, const auto& b) { return CultureCompare(a->name, b->name) < 0; });
    // Writing i + 1 < size() instead of i < size() - 1 keeps an empty list from wrapping round.
    // Conflicts are only logged; both entries stay.
    for (std::size_t i = 0; i + 1 < prefabs.size(); ++i)
        if (prefabs[i]->name == prefabs[i + 1]->name)
            Log::Error(name() + "Error name Conflict with element index " + std::to_string(i) + " and " +
                       std::to_string(i + 1));
}

std::shared_ptr<const Template> SceneObjectPrefabList::GetPrefab(const std::string& wanted) const {
    // Searching does not depend on a previous sort, so null entries may still be present and are
    // skipped.
    for (auto it = prefabs.rbegin(); it != prefabs.rend(); ++it)
        if (*it && (*it)->name == wanted) return *it;
    return nullptr;
}

ENGINE_REGISTER_COMPONENT(SceneObjectPrefabList, "SceneObjectPrefabList", engine::Component,
                          ENGINE_METHOD(SceneObjectPrefabList, SortPrefabList))
