#pragma once
// Templates loaded by name from assets/resources/NAME.json, and Instantiate, which copies a
// template or a live object with the references inside the copy pointing into the copy.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::string path;
    std::shared_ptr<const nlohmann::json> data;  // one object tree
};

class Resources {
public:
    // Null, with a logged error naming the file, when there is none or it is damaged.
    static std::shared_ptr<const Template> Load(const std::string& name);
    static bool Exists(const std::string& name);
    // Templates and data assets alike.
    static void ClearCache();
};

// The copy lands in the active scene (under 'parent' when given), named like the original plus
// "(Clone)". Null with a logged error when the original is missing.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
