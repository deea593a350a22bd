/*
 * Holds a scene object's state and owns its components, and offers typed searches over the object
 * itself, its descendants and its ancestors. The typed calls rest on two things: a type descriptor
 * when adding, and ComponentCast when searching. Downward searches share one recursive collector,
 * while the upward one repeats the single-object search along the parents. The templates stand
 * below the class because their bodies need GameObject complete.
 */
#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Objects are owned by the world; create them with GameObject::Create and end them with Destroy.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Transform;
struct ComponentType;

class GameObject : public Object {
public:
    // A new active object in the active scene, with only a transform.
    static GameObject* Create(std::string name = "GameObject");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform* transform() const { return transform_; }
    int sceneHandle() const { return sceneHandle_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date where it can change (activation, reparenting, destruction).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Creation runs Awake and OnEnable at once when the object is active.
    template <typename T>
    T* AddComponent();
    Component* AddComponent(const ComponentType& type);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    Component* GetComponent(const ComponentType& type) const;
    Component* GetComponent(std::string_view typeName) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    // Gives the raw list, including components whose destruction has been requested, which the
    // typed searches skip.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The hierarchy seen from objects; Transform has the full set.
    std::size_t ChildCount() const;
    GameObject* ChildAt(std::size_t index) const;
    GameObject* ParentObject() const;

    void SendMessage(std::string_view method) const;
    void BroadcastMessage(std::string_view method) const;

    // Active objects of every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;
    GameObject* AsGameObject() override { return this; }

private:
    // The constructor is private, so creation goes through these friends; outside code uses
    // Create.
    friend class World;
    friend class Transform;
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> c);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_ = "GameObject";
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // A cached result, so reading it costs no walk up the parents. Code that changes activation or
    // parenting has to refresh it, or searches will skip or include the wrong objects.
    bool activeInHierarchy_ = true;
    int sceneHandle_ = 0;
    // Must be set before any hierarchy call: ChildCount, ChildAt and ParentObject use it without a
    // null test.
    Transform* transform_ = nullptr;
    // The order of attachment decides which component the single-result searches return.
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
};

}  // namespace engine

namespace engine {

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    // The cast relies on the descriptor overload creating exactly the type that T::StaticType()
    // describes.
    return static_cast<T*>(AddComponent(T::StaticType()));
}

// Passing over components that are waiting for destruction lets a replacement added in the
// meantime be found.
template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
}

// Depth first, an object before its children, so results follow hierarchy order. Without
// includeInactive, an inactive object ends the search of its whole branch. With firstOnly, 'out'
// must start empty, because a non-empty list is the sign to stop.
template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
        ChildAt(i)->CollectInChildren(out, includeInactive, firstOnly);
        // Checked after each child so that the stop passes up through all levels of the recursion.
        // If the second of five children holds a match, the last three aren't visited.
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// The search begins with this object and climbs until ParentObject gives null at the root. Active
// state isn't considered, so a component on an inactive object is found too.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (T* c = g->template GetComponent<T>()) return c;
    return nullptr;
}

// Defined here rather than with Component because it calls into GameObject, which must be
// complete. A component not yet attached has no object and gets null.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
