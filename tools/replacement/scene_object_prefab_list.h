#pragma once
// A list of templates a designer keeps sorted by name and looks up by name.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/scene/resources.h"

class SceneObjectPrefabList : public engine::Component {
    ENGINE_COMPONENT(SceneObjectPrefabList)
public:
    std::vector<std::shared_ptr<const engine::Template>> prefabs;

    // Missing entries go, the rest sorted by name as people read it; equal neighbours are logged.
    void SortPrefabList();
    // The last template of exactly that name, or null.
    std::shared_ptr<const engine::Template> GetPrefab(const std::string& name) const;
    void VisitFields(engine::FieldVisitor& v) override;
};
