#pragma once
// A list of templates the city looks up by name.

#include <string>
#include <vector>

#include "engine/core/core.h"

class CityPrefabLoader : public engine::Component {
    ENGINE_COMPONENT(CityPrefabLoader)
public:
    std::vector<engine::Handle<engine::GameObject>> prefabList;

    // The last entry of that name (a later entry overrides an earlier one); null when none.
    engine::GameObject* GetPrefabByName(const std::string& targetName) const;

    void VisitFields(engine::FieldVisitor& v) override;
};
