#pragma once
// Scene objects to and from JSON: the one format of scene files, template files and copies.
//
// An object: {"id": 3, "name": "Car", "tag": "Untagged", "layer": "Default", "active": true,
//             "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//             "components": [{"type": "Camera", "enabled": true, "fields": {...}}],
//             "children": [...]}
// A reference field: {"object": 3}, {"object": 3, "component": "Camera", "index": 0}; a copy of a
// live object refers to objects outside itself by {"instance": <instance id>}.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Object;
class Transform;

namespace ObjectTree {

// What a build found, for the developer tools: each object's id in the file, and what was wrong.
struct BuildReport {
    std::unordered_map<const GameObject*, long long> ids;
    std::vector<std::string> problems;  // errors and fields no component reads
};

// Builds every object tree of 'objects' into the scene, under 'parent' when given. Errors name
// 'source' and the field; whatever is sound still loads. 'beforeAwake' sees each root before any
// component of the trees wakes. Returns the roots made.
std::vector<GameObject*> Build(const nlohmann::json& objects, const std::string& source, int sceneHandle,
                               Transform* parent = nullptr,
                               const std::function<void(GameObject*)>& beforeAwake = {},
                               BuildReport* report = nullptr);

// One object tree with everything under it.
nlohmann::json Serialize(const GameObject* root);

// The same with the ids given ('ids' must hold every object written), leaving out the objects
// 'keep' refuses; 'describe' writes each reference.
using Describer = std::function<nlohmann::json(Object* target)>;
nlohmann::json Serialize(const GameObject* root, const std::unordered_map<const GameObject*, long long>& ids,
                         const Describer& describe, const std::function<bool(const GameObject*)>& keep);

// How a reference to 'target' is written, given where each object of the file is.
nlohmann::json DescribeReference(Object* target, const std::unordered_map<const GameObject*, long long>& ids);

}  // namespace ObjectTree
}  // namespace engine
