#pragma once
// A level designer's search: every component of a named type below a list of roots, in search
// order, for the selector conditions to narrow and the replacement tools to work on. Beside it,
// small helpers for tool scripts: asset-search filter texts, position extremes, parent look-ups,
// renaming with a child count.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"

class SceneObjectSelector : public engine::Component {
    ENGINE_COMPONENT(SceneObjectSelector)
public:
    // The asset kinds of an asset search.
    enum class AssetType {
        All = 0,
        Scene,
        Model,
        Prefab,
        Script,
        AudioMixer,
        AudioClip,
        Mesh,
        Material,
        Shader,
        Texture,
        Sprite,
        Font,
        GUISkin,
        AnimationClip,
        RuntimeAnimatorController,
        PhysicMaterial,
    };

    std::string targetTypeName = "Transform";
    std::vector<engine::Handle<engine::Component>> results;
    bool includeInactive = true;
    std::vector<engine::Handle<engine::GameObject>> roots;

    void Reset() override;
    void SearchType();
    void VisitFields(engine::FieldVisitor& v) override;

    static std::string GetFilterStr(AssetType targetType);
    // By a type's full name ("engine.Material", "Material").
    static std::string GetFilterStr(std::string_view typeFullName);
    static bool IsSubAssetType(AssetType assetType);
    static bool IsSubAssetType(std::string_view typeFullName);
    static engine::Vector3 CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min);
    static engine::Vector3 CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max);
    static engine::Transform* GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild);
    static bool IsParentContain(const std::vector<engine::Transform*>& list, engine::Transform* targetTransform);
    static void RenameWithChildCount(engine::GameObject* target);
    static engine::Transform* FirstOrLastChildren(engine::Transform* root, int index);
    static void SetParent(engine::Transform* current, engine::Transform* targetParent);
};
