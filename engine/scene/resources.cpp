/*
 * Turns JSON object trees into live copies. A tree comes either from a template file, parsed once
 * and then shared through a cache by name, or from a live object that is serialized on the spot.
 * Both ways end in Place, which hands the tree to ObjectTree::Build and names and places the new
 * root before its components wake.
 */
#include "engine/scene/resources.h"
#include "engine/scene/template_fields.h"

#include <filesystem>
#include <map>

#include "engine/core/core.h"
#include "engine/core/paths.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/json_file.h"
#include "engine/scene/object_tree.h"

namespace engine {

using nlohmann::json;

namespace {
// Only templates that loaded are kept here, so a name that failed is read again, and its error
// logged again, on the next Load.
std::map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

std::string TemplatePath(const std::string& name) { return Paths::Asset("resources/" + name + ".json"); }
}  // namespace

bool Resources::Exists(const std::string& name) {
    std::string path = TemplatePath(name);
    return !path.empty() && std::filesystem::is_regular_file(path);
}

std::shared_ptr<const Template> Resources::Load(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    std::string path;
    auto j = ReadResourceJson(name, "template", &path);
    if (!j) return nullptr;
    // A template file holds one object: either the object itself or {"objects": [it]}.
    json root = *j;
    if (root.is_object() && root.contains("objects")) {
        if (!root["objects"].is_array() || root["objects"].size() != 1) {
            Log::Error("Resources.Load: " + path + ": \"objects\" must hold exactly one object");
            return nullptr;
        }
        // The json assignment takes its argument by value, so the inner object is copied out
        // before the tree that holds it is replaced.
        root = root["objects"][0];
    }
    if (!root.is_object()) {
        Log::Error("Resources.Load: " + path + ": a template must be one object");
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->name = name;
    t->path = path;
    t->data = std::make_shared<const json>(std::move(root));
    Cache()[name] = t;
    return t;
}

// Dropped together because the component data in TemplateFields was read from these templates and
// would otherwise outlast them. A shared_ptr a caller still holds keeps its old template alive.
void Resources::ClearCache() {
    Cache().clear();
    DataAssets::ClearCache();
    TemplateFields::ClearCache();
}

namespace {
// A parent decides the scene, otherwise the active one is used. The name and the placement are set
// in the callback and not on the returned root, because by then the components would already have
// woken at the tree's own placement. A null position or rotation keeps the tree's value.
GameObject* Place(const json& tree, const std::string& source, const std::string& baseName, Transform* parent,
                  const Vector3* position, const Quaternion* rotation) {
    World& world = World::Instance();
    int scene = parent ? parent->gameObject()->sceneHandle() : world.activeScene();
    auto roots = ObjectTree::Build(json::array({tree}), source, scene, parent, [&](GameObject* root) {
        root->SetName(baseName + "(Clone)");
        if (position) root->transform()->SetPosition(*position);
        if (rotation) root->transform()->SetRotation(*rotation);
    });
    return roots.empty() ? nullptr : roots.front();
}

// The object's own name when it is a text; the build reports one of another kind.
std::string NameOf(const Template& original) {
    auto it = original.data->find("name");
    return it != original.data->end() && it->is_string() ? it->get<std::string>() : original.name;
}
}  // namespace

GameObject* Instantiate(const Template& original, Transform* parent) {
    return Place(*original.data, original.path, NameOf(original), parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Place(*original.data, original.path, NameOf(original), parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    // A pointer whose liveness token no longer holds an object is refused just like null.
    if (!original || !original->LivenessToken()->object) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    // Without a new parent the copy stands where the original stands in the world, not at its
    // local placement.
    if (!parent) {
        const Transform* t = original->transform();
        return Instantiate(original, t->position(), t->rotation(), nullptr);
    }
    return Place(ObjectTree::Serialize(original), "copy of '" + original->name() + "'", original->name(), parent,
                 nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original || !original->LivenessToken()->object) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    return Place(ObjectTree::Serialize(original), "copy of '" + original->name() + "'", original->name(), parent,
                 &position, &rotation);
}

}  // namespace engine
