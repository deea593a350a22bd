/*
 * Fills a shared result list by walking the roots in order and asking each for its components of
 * the named type; the conditions then edit that same list in place. A new search starts from an
 * empty list, so earlier narrowing does not survive it. The remaining functions are static and
 * touch no selector state: they turn type names into search filters through one name table, and
 * answer questions about transforms by climbing parent links.
 */
#include "tools/selection/scene_object_selector.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/extensity_method.h"

using namespace engine;

namespace {
// Must stay in the order of AssetType: an enum value is used as an index here, and an index found
// here is cast back to the enum.
constexpr std::array<const char*, 17> kAssetTypeNames = {
    "All",     "Scene",  "Model",  "Prefab", "Script",  "AudioMixer",    "AudioClip",
    "Mesh",    "Material", "Shader", "Texture", "Sprite", "Font",        "GUISkin",
    "AnimationClip", "RuntimeAnimatorController", "PhysicMaterial"};

int AssetTypeIndex(std::string_view name) {
    for (std::size_t i = 0; i < kAssetTypeNames.size(); ++i)
        if (name == kAssetTypeNames[i]) return static_cast<int>(i);
    return -1;
}

// Cuts at the first dot only: "engine.Mesh" gives "Mesh", but "a.b.Mesh" gives "b.Mesh", which is
// not in the table.
std::string_view AfterFirstDot(std::string_view name) {
    std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// The leftmost ":" after which the rest reads as a whole number, blanks and a sign allowed.
std::size_t CountMark(const std::string& name) {
    // In "Road:3:12" the colon at 4 is passed over, since "3:12" is no whole number, and the one
    // at 6 is returned.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != ':') continue;
        std::size_t j = i + 1;
        while (j < name.size() && name[j] == ' ') ++j;
        if (j < name.size() && (name[j] == '+' || name[j] == '-')) ++j;
        std::size_t digits = j;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
        // At least one digit is needed, so "Road:" and "Road:-" have no mark.
        bool any = j > digits;
        while (j < name.size() && name[j] == ' ') ++j;
        if (any && j == name.size()) return i;
    }
    return std::string::npos;
}
}  // namespace

void SceneObjectSelector::VisitFields(FieldVisitor& v) {
    v.Field("targetTypeName", targetTypeName);
    v.Field("results", results);
    v.Field("includeInactive", includeInactive);
    v.Field("roots", roots);
}

void SceneObjectSelector::Reset() { roots.emplace_back(gameObject()); }

void SceneObjectSelector::SearchType() {
    results.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        GameObject* root = roots[i].Get();
        // A missing root is reported with its index and skipped; the roots after it are still
        // searched.
        if (!root) {
            Log::Error("Null Root Item Elemnt At Index" + std::to_string(i) + " (" + name() + ")");
            continue;
        }
        for (Component* c : ExtensityMethodLibrary::ExtensityMethod::GetComponentsInChildren(root, targetTypeName,
                                                                                            includeInactive))
            results.emplace_back(c);
    }
}

// Unlike the overload by name, this text ends without a blank: "t:Mesh" here, "t:Mesh " there.
std::string SceneObjectSelector::GetFilterStr(AssetType targetType) {
    if (targetType == AssetType::All) return "t:object";
    return std::string("t:") + kAssetTypeNames[static_cast<std::size_t>(targetType)];
}

std::string SceneObjectSelector::GetFilterStr(std::string_view typeFullName) {
    std::string name(AfterFirstDot(typeFullName));
    // Only names outside the table are mapped: "engine.GameObject" becomes "t:Prefab ". A name
    // that is neither in the table nor mapped goes into the filter unchanged.
    if (AssetTypeIndex(name) < 0) {
        if (name == "Component" || name == "MonoScript") name = "Script";
        else if (name == "GameObject") name = "Prefab";
    }
    return "t:" + name + " ";
}

bool SceneObjectSelector::IsSubAssetType(AssetType assetType) {
    return assetType == AssetType::Mesh || assetType == AssetType::Sprite || assetType == AssetType::AnimationClip;
}

bool SceneObjectSelector::IsSubAssetType(std::string_view typeFullName) {
    int index = AssetTypeIndex(AfterFirstDot(typeFullName));
    // The index test comes first, because -1 is no valid AssetType.
    return index >= 0 && IsSubAssetType(static_cast<AssetType>(index));
}

// Works per axis, so the result can be a corner where no object stands: (1, 5, 0) and (3, 2, 0)
// give (1, 2, 0).
Vector3 SceneObjectSelector::CheckMinPosiiton(Vector3 current, Vector3 min) {
    return {std::min(current.x, min.x), std::min(current.y, min.y), std::min(current.z, min.z)};
}

Vector3 SceneObjectSelector::CheckMaxPosiiton(Vector3 current, Vector3 max) {
    return {std::max(current.x, max.x), std::max(current.y, max.y), std::max(current.z, max.z)};
}

// Climbs from currentRoot to the nearest transform that is targetChild or has it below. For
// siblings that is their parent; for transforms in separate trees it is null.
Transform* SceneObjectSelector::GetRootParent(Transform* currentRoot, Transform* targetChild) {
    if (!targetChild) return currentRoot;
    for (Transform* t = currentRoot; t; t = t->parent())
        if (targetChild == t || targetChild->IsChildOf(t)) return t;
    return nullptr;
}

// The transform itself counts too, not just its ancestors. A null transform gives false.
bool SceneObjectSelector::IsParentContain(const std::vector<Transform*>& list, Transform* targetTransform) {
    for (Transform* t = targetTransform; t; t = t->parent())
        if (std::find(list.begin(), list.end(), t) != list.end()) return true;
    return false;
}

void SceneObjectSelector::RenameWithChildCount(GameObject* target) {
    if (!target) return;
    std::string name = target->name();
    std::size_t mark = CountMark(name);
    // The old count is cut first, so renaming again replaces it: "Road:3" with five children
    // becomes "Road:5", not "Road:3:5".
    if (mark != std::string::npos) name = name.substr(0, mark);
    target->SetName(name + ":" + std::to_string(target->ChildCount()));
}

Transform* SceneObjectSelector::FirstOrLastChildren(Transform* root, int index) {
    if (!root || root->Children().empty()) return nullptr;
    // Parity decides: 0, 2 and 4 take the first child, 1 and 3 the last. A negative odd index
    // leaves -1, which also takes the last.
    return index % 2 == 0 ? root->Children().front() : root->Children().back();
}

void SceneObjectSelector::SetParent(Transform* current, Transform* targetParent) {
    if (current) current->SetParent(targetParent, true);
}

ENGINE_REGISTER_COMPONENT(SceneObjectSelector, "SceneObjectSelector", engine::Component,
                          ENGINE_METHOD(SceneObjectSelector, SearchType))
