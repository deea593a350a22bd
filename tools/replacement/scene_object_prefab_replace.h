#pragma once
// Replaces placed objects with copies of a template, each copy put where the old one stood: the
// selector's results on the same object are the objects to replace.

#include <memory>

#include "engine/core/core.h"
#include "engine/scene/resources.h"
#include "tools/replacement/scene_object_prefab_list.h"

class SceneObjectPrefabReplace : public engine::Component {
    ENGINE_COMPONENT(SceneObjectPrefabReplace)
public:
    std::shared_ptr<const engine::Template> targetPrefab;
    engine::Handle<SceneObjectPrefabList> prefabList;
    bool usePrefabName = false;
    bool ignoreLocalScale = false;

    // Each result of the selector on this object becomes a copy of 'targetPrefab' (else the list's
    // template named like the result's object); the old object goes.
    void Replace();
    static void CopyTransformInfo(engine::Transform* source, engine::Transform* target, bool usePrefabName,
                                  bool ignoreLocalScale);
    void VisitFields(engine::FieldVisitor& v) override;
};
