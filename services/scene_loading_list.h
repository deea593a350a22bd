#pragma once
// The scene names a scene loader offers in its drop-downs, set in the scene.

#include <string>
#include <vector>

#include "engine/core/core.h"

class SceneLoadingList : public engine::Component {
    ENGINE_COMPONENT(SceneLoadingList)
public:
    std::vector<std::string> sceneList;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("sceneList", sceneList); }
};
