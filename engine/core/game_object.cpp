/*
 * Implements the parts of a scene object that need the world, the transform or the component types
 * in full. Creation, activation, adding components and messages are passed to the single world,
 * while hierarchy questions go to the transform. The static searches walk the world's objects and
 * accept those active in the hierarchy.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

GameObject* GameObject::Create(std::string name) { return World::Instance().CreateObject(std::move(name)); }

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    // A rejected layer leaves the old one in place, so the value stays usable as a bit position in
    // a 32-bit LayerMask.
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) { World::Instance().SetActive(this, active); }

Component* GameObject::AddComponent(const ComponentType& type) { return World::Instance().AddComponent(this, type); }

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // The back pointer is set before ownership moves into the list, since 'c' is empty afterwards.
    c->gameObject_ = this;
    components_.push_back(std::move(c));
}

Component* GameObject::GetComponent(const ComponentType& type) const {
    for (const auto& c : components_)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    // Walks up from the component's own type through its bases, so a base type's name also finds a
    // derived component. The earliest attached match wins.
    for (const auto& c : components_)
        for (const ComponentType* t = &c->GetType(); t; t = t->base)
            if (t->Matches(typeName)) return c.get();
    return nullptr;
}

std::size_t GameObject::ChildCount() const { return transform_->Children().size(); }
// The index isn't checked; callers keep it below ChildCount().
GameObject* GameObject::ChildAt(std::size_t index) const { return transform_->Children()[index]->gameObject(); }
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::SendMessage(std::string_view method) const { World::Instance().SendMessage(this, method, false); }
void GameObject::BroadcastMessage(std::string_view method) const { World::Instance().SendMessage(this, method, true); }

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::Instance().ForEachObject([&](GameObject* go) {
        // The first match is kept; later objects are still visited but can't replace it.
        if (!found && go->name() == name && go->activeInHierarchy()) found = go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!found && go->tag() == tag && go->activeInHierarchy()) found = go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (go->tag() == tag && go->activeInHierarchy()) out.push_back(go);
    });
    return out;
}

}  // namespace engine
