/*
 * Finds a template by walking the list from the back and stopping at the first exact name match;
 * empty entries are skipped.
 */
#include "game/props/city_prefab_loader.h"

ENGINE_REGISTER_COMPONENT(CityPrefabLoader, "CityPrefabLoader", engine::Component)

engine::GameObject* CityPrefabLoader::GetPrefabByName(const std::string& targetName) const {
    for (auto it = prefabList.rbegin(); it != prefabList.rend(); ++it)
        if (*it && (*it)->name() == targetName) return it->Get();
    return nullptr;
}

void CityPrefabLoader::VisitFields(engine::FieldVisitor& v) { v.Field("prefabList", prefabList); }
